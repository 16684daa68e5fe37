// The app language from the device, and the font swap of TextExtension.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Engine/Services/DeviceInfo.h"
#include "Scripts/Extension/TextExtension.h"
#include "Scripts/Font/FontManager.h"
#include "Scripts/Settings/LanguageHelper.h"
#include "Scripts/Settings/GameSettings.h"

namespace {

struct LocaleCase {
    const char* locale;
    eLanguage language;
};

class LanguageTest : public ::testing::TestWithParam<LocaleCase> {
protected:
    // Both the locale override and the settings outlive a test, so they are cleared here or the
    // next case would start from them.
    void TearDown() override {
        Engine::DeviceInfo::overrideLocale(std::nullopt);
        GameSettings::unload();
    }
};

TEST_P(LanguageTest, DeviceLocaleGivesTheAppLanguage) {
    // The override has to come before initialize(), which takes the app language from the device.
    Engine::DeviceInfo::overrideLocale(std::string(GetParam().locale));
    EXPECT_EQ(LanguageHelper::getDeviceLanguage(), GetParam().language) << GetParam().locale;
    GameSettings settings;
    settings.initialize();
    EXPECT_EQ(settings.app().language, GetParam().language);
}

// The region matters for Chinese, where CN and TW give different languages, and an encoding suffix
// such as .UTF-8 does no harm. Polish and Arabic stand for locales without an app language of
// their own, which fall back to English.
INSTANTIATE_TEST_SUITE_P(Locales, LanguageTest,
                         ::testing::Values(LocaleCase{"ko_KR.UTF-8", eLanguage::Kr}, LocaleCase{"en_US", eLanguage::En},
                                           LocaleCase{"ja_JP", eLanguage::Jp}, LocaleCase{"zh_CN", eLanguage::Cn},
                                           LocaleCase{"zh_TW", eLanguage::Tw}, LocaleCase{"th_TH", eLanguage::Th},
                                           LocaleCase{"nl_NL", eLanguage::Ni}, LocaleCase{"de_DE", eLanguage::De},
                                           LocaleCase{"ms_MY", eLanguage::My}, LocaleCase{"hi_IN", eLanguage::Hi},
                                           LocaleCase{"pl_PL", eLanguage::En}, LocaleCase{"ar_EG", eLanguage::En}));

TEST(LanguageHelperTest, SimplifiedChineseByDeviceOrAppLanguage) {
    Engine::DeviceInfo::overrideLocale(std::string("zh_CN"));
    EXPECT_TRUE(LanguageHelper::isCheckChineseSimplified());
    // A French device rules out the device as the reason, so the next true can come only from the
    // app language. Once the settings are unloaded, neither source says Chinese.
    Engine::DeviceInfo::overrideLocale(std::string("fr_FR"));
    GameSettings settings;
    settings.app().language = eLanguage::Cn;
    GameSettings::setInstance(settings);
    EXPECT_TRUE(LanguageHelper::isCheckChineseSimplified());
    GameSettings::unload();
    EXPECT_FALSE(LanguageHelper::isCheckChineseSimplified());
    Engine::DeviceInfo::overrideLocale(std::nullopt);
}

// Stands in for a text widget. It shares no base class with one, so TextExtension::setText accepts
// it purely for the methods it offers.
struct FakeText {
    std::string fontName_;
    std::string text_;
    const std::string& fontName() const { return fontName_; }
    void setFontName(std::string name) { fontName_ = std::move(name); }
    void setText(std::string text) { text_ = std::move(text); }
};

class TextExtensionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Plays the part of the font files on disk: only two fonts exist, and other paths come
        // back empty. FontManager asks with the Font/ folder in front of the name, and the counter
        // shows how often it had to ask.
        FontManager::instance().setLocator([this](const std::string& path) -> std::optional<std::string> {
            ++m_lookups;
            if (path == "Font/SpoqaHanSansJP-Thin" || path == "Font/NotoSansThai-Regular") return "/fonts/" + path;
            return std::nullopt;
        });
    }
    // The locator holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    void TearDown() override { FontManager::instance().setLocator({}); }
    int m_lookups = 0;
};

TEST_F(TextExtensionTest, JapaneseSwapsTheKoreanFontsOnly) {
    FakeText thin{"NotoSansCJKkr-Thin", ""};
    TextExtension::setText(thin, "こんにちは", eLanguage::Jp);
    EXPECT_EQ(thin.fontName_, "SpoqaHanSansJP-Thin");
    EXPECT_EQ(thin.text_, "こんにちは");
    TextExtension::setText(thin, "again", eLanguage::Jp);  // already switched: left alone
    EXPECT_EQ(thin.fontName_, "SpoqaHanSansJP-Thin");

    // Just the Korean fonts are swapped; a widget that uses another font keeps it, even for
    // Japanese text.
    FakeText other{"DejaVuSans", ""};
    TextExtension::setText(other, "x", eLanguage::Jp);
    EXPECT_EQ(other.fontName_, "DejaVuSans");

    FakeText english{"NotoSansCJKkr-Regular", ""};
    TextExtension::setText(english, "Hello", eLanguage::En);
    EXPECT_EQ(english.fontName_, "NotoSansCJKkr-Regular");
    EXPECT_EQ(english.text_, "Hello");
}

TEST_F(TextExtensionTest, AMissingFontKeepsTheWidgetsFontAndIsLookedUpAgain) {
    FakeText regular{"NotoSansCJKkr-Regular", ""};
    TextExtension::setText(regular, "ข", eLanguage::Th);
    EXPECT_EQ(regular.fontName_, "NotoSansThai-Regular");
    FakeText thai{"NotoSansCJKkr-Thin", ""};
    // The weight of the font carries over, so Thin asks for a thin Thai font, which the locator
    // does not know. Counting starts here to leave out the lookup made for the regular one.
    const int before = m_lookups;
    TextExtension::setText(thai, "ข", eLanguage::Th);
    TextExtension::setText(thai, "ข", eLanguage::Th);
    // A failed font swap must not cost the text: the widget keeps its old font and still gets the
    // new string.
    EXPECT_EQ(thai.fontName_, "NotoSansCJKkr-Thin");
    EXPECT_EQ(thai.text_, "ข");
    EXPECT_EQ(m_lookups - before, 2);  // not cached while missing
    TextExtension::setText(regular, "ข", eLanguage::Th);
}

TEST_F(TextExtensionTest, FoundFontsAreCached) {
    auto first = FontManager::instance().getFont("SpoqaHanSansJP-Thin");
    // Taken after the first call, so the test holds whether that call asked the locator or found
    // the font already cached.
    const int before = m_lookups;
    auto second = FontManager::instance().getFont("SpoqaHanSansJP-Thin");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, second);
    EXPECT_EQ(m_lookups, before);
}

}  // namespace
