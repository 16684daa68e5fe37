// Story dialogs over the real DialogFlow rows and the dialog templates: the letter box timings, typing and
// the tap rule, characters kept across rows, and a chain whose next row is missing ending cleanly.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "Engine/Core/Driver.h"
#include "Engine/Core/Object.h"
#include "Engine/Resources/TemplateLoader.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/CanvasGroup.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Dialog/DefaultDialog.h"
#include "Scripts/Dialog/DialogCharacter.h"
#include "Scripts/Dialog/DialogSystem.h"
#include "Scripts/Local/LocalManager.h"
#include "Scripts/Settings/GameSettings.h"
#include "Scripts/Table/GameTableManager.h"
#include "Scripts/Table/GuideTables.h"
#include "tests/support/SaveStoreFixture.h"
#include "tests/support/TestSupport.h"

namespace {

// Hands the five texts to the loader in one batch, keyed by their path under Templates without the
// extension. Loader errors become non-fatal failures, so the messages are all reported and the
// test still runs on.
void loadTemplates() {
    std::map<std::string, std::string> files;
    for (const char* path : {"Dialog/DialogDefault", "Dialog/DialogLetterBox", "DialogCharacter/DialogCharacter_Pell",
                             "DialogCharacter/DialogCharacter_Brine", "DialogCharacter/DialogCharacter_Scout"}) {
        std::ifstream in(TestSupport::sourceDir() + "/Content/Templates/" + path + ".json");
        std::ostringstream text;
        text << in.rdbuf();
        files[path] = text.str();
    }
    const auto report = Engine::TemplateLoader::loadTexts(files);
    for (const auto& e : report.errors) ADD_FAILURE() << e.message;
}

class DialogSystemTest : public TestSupport::SaveStoreFixture {
protected:
    void SetUp() override {
        SaveStoreFixture::SetUp();
        TestSupport::loadGameTablesOnce();
        GameSettings::setInstance(GameSettings{});
        // Two lines of the string table: a name and a 50-character line.
        LocalManager::instance()->loadJson(
            R"([{"id":210001,"Kr":"","En":"Pell"},{"id":210002,"Kr":"","En":"Brine"},)"
            R"({"id":220001,"Kr":"","En":"12345678901234567890123456789012345678901234567890"},)"
            R"({"id":220002,"Kr":"","En":"Second line."}])");
        loadTemplates();
        Engine::Object* canvasObject = Engine::Object::create("DialogCanvas");
        Engine::RectTransform::ensure(canvasObject);
        auto* canvas = canvasObject->addComponent<Engine::Canvas>();
        Engine::Object* box = Engine::Object::create("LetterBox", canvasObject);
        letterBox = box->addComponent<Engine::CanvasGroup>();
        // The box starts switched off, so finding it active later shows that play() opened it, and
        // finding it inactive shows that the close put it back.
        box->setActive(false);
        // With no scene to wire the component, its canvas and letter box are set by hand. Both
        // objects must therefore exist before this point.
        system = canvasObject->addComponent<DialogSystem>();
        system->m_dialogCanvas = canvas;
        system->m_cgLetterBox = letterBox;
    }
    void TearDown() override {
        GameSettings::unload();
        SaveStoreFixture::TearDown();
    }
    // Turns seconds into whole frames of 10 ms. The added half rounds to the nearest frame: 1.2 s
    // gives 120.5, cut to 120 steps, while a plain cast could lose a frame whenever the float
    // product lands just under a whole number.
    void run(float seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 100.0f + 0.5f); i < n; ++i) Engine::Driver::step(0.01f);
    }
    // Asks the system afresh each time, so a test sees the panel that is open now. It is null both
    // when no dialog is open and when the open one is of another type, which is why tests assert
    // it before use.
    DefaultDialog* panel() const { return dynamic_cast<DefaultDialog*>(system->currentDialog()); }

    DialogSystem* system = nullptr;
    Engine::CanvasGroup* letterBox = nullptr;
};

TEST_F(DialogSystemTest, TheLetterBoxOpensThenTheFirstRowPlaysWithItsCharacter) {
    system->play(1, true);
    EXPECT_TRUE(system->isPlaying);
    // 120 frames stop just short of the 1.25 s the opening takes, so no panel may exist yet. The
    // further 10 frames below reach 1.3 s and pass it.
    run(1.2f);
    EXPECT_EQ(system->currentDialog(), nullptr);  // 0.75 s fade and 0.5 s wait
    EXPECT_TRUE(letterBox->object()->activeSelf());
    run(0.1f);
    ASSERT_NE(panel(), nullptr);
    EXPECT_EQ(panel()->dialogFlowId(), 1);
    ASSERT_NE(panel()->leftCharacter(), nullptr);
    EXPECT_EQ(panel()->leftCharacter()->resourceName, "DialogCharacter_Pell");
    EXPECT_EQ(panel()->leftCharacter()->getState(), DialogCharacter::eState::Active);
    // Row 1 fills only the left place, and the unused side has to stay null rather than hold an
    // empty character.
    EXPECT_EQ(panel()->rightCharacter(), nullptr);
}

TEST_F(DialogSystemTest, ATapSkipsOnlyAfterThirtyPercentOfTheLineAndCharactersStayAcrossRows) {
    // Without the letter box there is no opening to wait for: two frames are enough for the panel
    // to be there, against the 1.25 s of the test above.
    system->play(1, false);
    run(0.02f);
    DefaultDialog* dialog = panel();
    ASSERT_NE(dialog, nullptr);
    DialogCharacter* left = dialog->leftCharacter();
    EXPECT_FLOAT_EQ(dialog->totalWriteTime(), 1.0f);  // 50 characters at 0.02 s
    dialog->onClick();  // nothing typed yet
    EXPECT_EQ(dialog->dialogFlowId(), 1);
    while (dialog->elapsedWriteTime() / dialog->totalWriteTime() <= DefaultDialog::kSkipRatio) run(0.01f);
    // The loop stops on the first frame past the ratio, a little over 0.3 s into a line of 1.0 s.
    // Most of the text is still untyped, yet this single tap moves straight on to the next row.
    dialog->onClick();
    // Row 2 on the same panel: the left character ("null") kept and dimmed, the right one placed and lit.
    EXPECT_EQ(panel(), dialog);
    EXPECT_EQ(dialog->dialogFlowId(), 2);
    // Compares with the pointer taken during row 1, so this holds only if the same character
    // object was kept, not if an equal one was made anew.
    EXPECT_EQ(dialog->leftCharacter(), left);
    EXPECT_EQ(left->getState(), DialogCharacter::eState::Deactive);
    ASSERT_NE(dialog->rightCharacter(), nullptr);
    EXPECT_EQ(dialog->rightCharacter()->getState(), DialogCharacter::eState::Active);
}

TEST_F(DialogSystemTest, TheLastRowClosesTheLetterBoxAndIsPlayingEndsWithItsFade) {
    system->play(4, true);  // the last row of its chain
    // 1.3 s covers the whole opening, so the row is on screen before it is ended. Calling
    // endFlow() directly then spares the typing and the tap.
    run(1.3f);
    ASSERT_NE(panel(), nullptr);
    panel()->endFlow();
    // The panel goes within the endFlow() call, before any frame is stepped, while isPlaying stays
    // true for as long as the letter box fades out.
    EXPECT_EQ(system->currentDialog(), nullptr);
    EXPECT_TRUE(system->isPlaying);
    // The two checks bracket the closing fade: still playing after 45 frames, finished by 55, so
    // it ends somewhere between 0.45 s and 0.55 s.
    run(0.45f);
    EXPECT_TRUE(system->isPlaying);
    run(0.1f);
    EXPECT_FALSE(system->isPlaying);
    EXPECT_FALSE(letterBox->object()->activeSelf());
}

TEST_F(DialogSystemTest, ANextRowThatDoesNotExistEndsTheConversation) {
    // A chain pointing past the table: the row itself is real, its next one is not.
    auto* table = GameTableManager::instance().getTable<DialogFlowTable>(eTable::DialogFlow);
    ASSERT_NE(table, nullptr);
    const DialogFlowRow* row = table->getRow(1) ? dynamic_cast<const DialogFlowRow*>(table->getRow(1)) : nullptr;
    ASSERT_NE(row, nullptr);
    const int savedNext = row->nextId;
    const_cast<DialogFlowRow*>(row)->nextId = 999999;
    system->play(1, false);
    run(0.02f);
    ASSERT_NE(panel(), nullptr);
    panel()->endFlow();
    // The missing row is noticed inside endFlow() itself: the panel is already gone although no
    // frame has run since.
    EXPECT_EQ(system->currentDialog(), nullptr);
    // Longer than the 0.55 s by which the regular close above is over, so a chain that breaks off
    // may take no more time than one that ends as planned.
    run(0.6f);
    EXPECT_FALSE(system->isPlaying);
    const_cast<DialogFlowRow*>(row)->nextId = savedNext;
}

}  // namespace
