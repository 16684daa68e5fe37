// Cost of copying a parsed template: a window of about 200 nodes (rows placed from another template, images,
// texts, buttons bound to the window, references into the copy). Budget: at most 1 µs a node.
#include <benchmark/benchmark.h>

#include <string>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/Template.h"
#include "Engine/Resources/TemplateData.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Engine/UI/Canvas.h"

using namespace Engine;

namespace {

// 1 root + 1 list + 22 rows of 9 nodes = 200 nodes.
constexpr int kRows = 22;

// Nine nodes: the root, its six children, and Coin and Value under Price. windowJson addresses
// Title, Desc and the root's Button by path, so renaming or removing them means changing its
// strings too.
std::string rowJson() {
    return R"({ "root": {
      "rect": { "sizeDelta": [600, 90] },
      "components": [ { "type": "Image", "color": "#20304080" }, { "type": "Button", "targetGraphic": "#Image" } ],
      "children": [
        { "name": "Icon", "rect": { "sizeDelta": [80, 80], "anchoredPosition": [-250, 0] },
          "components": [ { "type": "Image", "sprite": "icon_gold_01" } ] },
        { "name": "Title", "rect": { "sizeDelta": [300, 40], "anchoredPosition": [0, 20] },
          "components": [ { "type": "Text", "text": "Title", "fontSize": 28, "alignment": "MiddleLeft" } ] },
        { "name": "Desc", "rect": { "sizeDelta": [300, 30], "anchoredPosition": [0, -20] },
          "components": [ { "type": "Text", "fontSize": 20, "alignment": "MiddleLeft", "raycastTarget": false } ] },
        { "name": "Price", "rect": { "sizeDelta": [120, 60], "anchoredPosition": [230, 0] },
          "components": [ { "type": "Image" } ],
          "children": [
            { "name": "Coin", "rect": { "sizeDelta": [30, 30], "anchoredPosition": [-40, 0] },
              "components": [ { "type": "Image" } ] },
            { "name": "Value", "rect": { "sizeDelta": [80, 40] }, "components": [ { "type": "Text", "text": "100" } ] } ] },
        { "name": "Badge", "active": false, "rect": { "sizeDelta": [30, 30] }, "components": [ { "type": "Image" } ] },
        { "name": "Gauge", "rect": { "sizeDelta": [300, 10], "anchoredPosition": [0, -40] },
          "components": [ { "type": "Image", "imageType": "Filled", "fillMethod": "Horizontal", "fillAmount": 0.5 } ] } ] } })";
}

// Builds the window around kRows placements of Bench/Row. The m_title and m_body paths point into
// Row0 and Row1, so kRows must be at least 2. The List height of 2200 equals 22 rows at a 100 step
// and does not follow kRows.
std::string windowJson() {
    std::string rows;
    for (int i = 0; i < kRows; ++i) {
        // JSON allows no trailing comma, so the separator goes before each row but the first.
        if (i) rows += ",";
        // For i = 2 this yields Row2 at y = -200 with the title "Row 2". Rows are 90 high, which
        // leaves a gap of 10 between neighbours.
        rows += R"({ "name": "Row)" + std::to_string(i) + R"(", "template": "Bench/Row", "rect": { "anchoredPosition": [0, )" +
                std::to_string(-100 * i) + R"(] }, "set": { "Title#Text.text": "Row )" + std::to_string(i) +
                R"(", "#Button.onClick": "#UIMessageBox.onOk" } })";
    }
    return R"({ "root": {
      "rect": { "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] },
      "components": [ { "type": "CanvasGroup" },
                      { "type": "UIMessageBox", "m_bg": "List", "m_title": "List/Row0/Title#Text", "m_body": "List/Row1/Desc#Text" } ],
      "children": [ { "name": "List", "rect": { "sizeDelta": [640, 2200] }, "children": [ )" + rows + " ] } ] } }";
}

void BM_InstantiateTemplate(benchmark::State& state) {
    Driver::reset();
    TemplateLoader::clearCache();
    // Both texts are loaded together because the window's rows name Bench/Row as their template.
    auto report = TemplateLoader::loadTexts({{"Bench/Row", rowJson()}, {"Bench/Window", windowJson()}});
    auto tmpl = Templates::find("Bench/Window");
    if (!report.ok() || !tmpl || !tmpl->data()) {
        // The front of the error list is read only when the report is not ok; a clean report with
        // no usable template gets the fixed text instead.
        state.SkipWithError(report.ok() ? "no template" : report.errors.front().message.c_str());
        return;
    }
    // Counted from the parsed data, so the per-node figures stay right when kRows or the row's
    // shape changes.
    const auto nodes = static_cast<int64_t>(tmpl->data()->nodes.size());
    for (auto _ : state) {
        Object* copy = instantiate(*tmpl);
        benchmark::DoNotOptimize(copy);
        // Teardown runs with the clock stopped, so only instantiate is measured. Destroying the
        // copy each time keeps the scene from growing with the iteration count.
        state.PauseTiming();
        Object::destroyImmediate(copy);
        Canvas::forceUpdateCanvases();  // the frame's layout pass settles the layout marks the copy made
        Driver::step();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * nodes);
    state.counters["nodes"] = static_cast<double>(nodes);
    // The rate is nodes per second and kInvert turns it into seconds per node. If copying 200
    // nodes takes 100 µs, the rate is 2,000,000 a second and the counter shows 0.5 µs, within the
    // budget.
    state.counters["time_per_node"] =
        benchmark::Counter(static_cast<double>(state.iterations() * nodes), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    Driver::reset();
}
BENCHMARK(BM_InstantiateTemplate)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
