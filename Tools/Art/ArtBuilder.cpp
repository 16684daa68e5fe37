/*
 * Turns the catalogue's sprite and sound names into files. Each sprite name gets an order from
 * ArtPainter and joins the group of its atlas; each group is packed, painted onto one cairo
 * surface and written as a PNG with a JSON of its rects, and after the groups come the index and
 * the WAV files. Failures do not stop the run: they collect in the report, which goes back to the
 * caller.
 */
#include "Tools/Art/ArtBuilder.h"

#include <algorithm>
#include <cairo.h>
#include <fstream>
#include <map>

#include <nlohmann/json.hpp>

#include "Tools/Art/ArtCatalog.h"
#include "Tools/Art/ArtPainter.h"
#include "Tools/Art/SoundSynth.h"

namespace fs = std::filesystem;

namespace {

constexpr int kAtlasWidth = 2048;
constexpr int kPadding = 2;

struct Placed {
    SpriteOrder order;
    int x = 0;
    int y = 0;
};

// True means the file now holds `bytes`, whether it was written or already matched. The error from
// making the folder is not looked at here, since a folder that is not there shows up when the temp
// file fails to open.
bool writeFile(const fs::path& path, const std::string& bytes) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    // Unchanged files are left alone, so the build sees nothing new.
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (old == bytes) return true;
        }
    }
    fs::path temp = path;
    // The temp file sits beside its target, so the rename stays within one folder and a failed
    // write leaves the old file as it was.
    temp += ".tmp";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return false;
    }
    fs::rename(temp, path, ec);
    return !ec;
}

// Cairo hands over the PNG in pieces, so each call appends to the string that `closure` points to.
cairo_status_t appendPng(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

// Rows of sprites, tallest first; returns the atlas height.
int pack(std::vector<Placed>& items) {
    // Equal heights fall back to the name, so the layout does not hang on the order the names were
    // found in.
    std::stable_sort(items.begin(), items.end(), [](const Placed& a, const Placed& b) {
        if (a.order.height != b.order.height) return a.order.height > b.order.height;
        return a.order.name < b.order.name;
    });
    int x = 0, y = 0, rowHeight = 0;
    for (Placed& p : items) {
        // x already includes the padding. After a sprite 1000 wide x is 1002, so one of 1046 still
        // fits (2048) and one of 1047 opens a new row.
        if (x + p.order.width > kAtlasWidth) {
            x = 0;
            y += rowHeight + kPadding;
            rowHeight = 0;
        }
        p.x = x;
        p.y = y;
        x += p.order.width + kPadding;
        rowHeight = std::max(rowHeight, p.order.height);
    }
    return y + rowHeight;
}

}  // namespace

ArtReport ArtBuilder::build(const fs::path& source, const fs::path& out) {
    ArtReport report;
    std::vector<NamedSprite> names = ArtCatalog::spriteNames(source, report.problems);
    std::map<std::string, FishLook> looks = ArtCatalog::fishLooks(source);
    std::map<std::string, std::vector<Placed>> groups;
    for (const NamedSprite& n : names) {
        Placed p;
        if (!ArtPainter::orderFor(n.name, p.order)) {
            report.missing.push_back(n.name + " (" + n.where + ")");
            continue;
        }
        // A fish without a table row takes its id from the digits after the fifth character:
        // "fish_12" gives 12, and a name with no number there gives 1.
        if (auto it = looks.find(n.name); it != looks.end()) p.order.fish = it->second;
        else if (p.order.atlas == "Fish") p.order.fish = FishLook{std::max(1, std::atoi(n.name.c_str() + 5)), 2, 1};
        groups[p.order.atlas].push_back(p);
    }
    nlohmann::json index = {{"atlases", nlohmann::json::array()}};
    for (auto& [atlas, items] : groups) {
        int height = pack(items);
        cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kAtlasWidth, std::max(1, height));
        cairo_t* cr = cairo_create(surface);
        nlohmann::json rects = nlohmann::json::array();
        for (const Placed& p : items) {
            cairo_save(cr);
            // paint() draws from the origin, so the origin moves to the sprite's place; the save
            // and restore around it keep the moves from adding up.
            cairo_translate(cr, p.x, p.y);
            ArtPainter::paint(cr, p.order);
            cairo_restore(cr);
            rects.push_back({{"name", p.order.name}, {"x", p.x}, {"y", p.y}, {"w", p.order.width},
                             {"h", p.order.height}, {"pivot", {0.5, 0.5}}});
        }
        cairo_destroy(cr);
        std::string png;
        cairo_surface_flush(surface);
        // The chain stops at the first failure, so a PNG that fails leaves the rects unwritten
        // too, and one problem is recorded for the atlas.
        if (cairo_surface_write_to_png_stream(surface, appendPng, &png) != CAIRO_STATUS_SUCCESS ||
            !writeFile(out / "Atlas" / (atlas + ".png"), png) ||
            !writeFile(out / "Atlas" / (atlas + ".json"), nlohmann::json{{"sprites", rects}}.dump(1) + "\n")) {
            report.problems.push_back("the atlas " + atlas + " was not written to " + (out / "Atlas").string());
        }
        cairo_surface_destroy(surface);
        index["atlases"].push_back(atlas);
        report.sprites += static_cast<int>(items.size());
        ++report.atlases;
    }
    if (!writeFile(out / "Atlas" / "index.json", index.dump(1) + "\n"))
        report.problems.push_back("Atlas/index.json was not written");
    // The clip name carries its folders: "Sound/Se/Se_Reel" becomes Sound/Se/Se_Reel.wav below
    // `out`, and writeFile makes the folders.
    for (const std::string& clip : ArtCatalog::soundPaths(source, report.problems)) {
        if (!writeFile(out / (clip + ".wav"), SoundSynth::wavFile(SoundSynth::synth(clip))))
            report.problems.push_back(clip + ".wav was not written");
        else ++report.sounds;
    }
    return report;
}
