/*
 * Works out the language, country and a stable identifier of the machine from its environment and
 * files. The locale questions start from currentLocale(), where a pinned value goes before the
 * environment, and each then cuts its own piece out of the text. The identifier comes from a
 * pinned value, a machine id file, a kept file or fresh random numbers, in that order. The pinned
 * values are guarded by one mutex, which is released before the environment or a file is read.
 */
#include "Engine/Services/DeviceInfo.h"

#include <openssl/evp.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <mutex>
#include <random>
#include <sstream>

#include "Engine/Core/Log.h"
#include "Engine/Core/Paths.h"
#include "Engine/Storage/DataFiles.h"

namespace Engine {

namespace {

std::mutex& infoMutex() {
    static std::mutex m;
    return m;
}

std::optional<std::string>& localeOverride() {
    static std::optional<std::string> v;
    return v;
}

std::optional<std::string>& idOverride() {
    static std::optional<std::string> v;
    return v;
}

std::string currentLocale() {
    {
        std::lock_guard lock(infoMutex());
        // A pinned empty text is returned as it is and does not fall through to the environment.
        if (localeOverride()) return *localeOverride();
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(name);
        // A variable set to nothing counts as unset, so an empty LC_ALL with LANG=ko_KR.UTF-8
        // gives the latter.
        if (v && *v) return v;
    }
    return "";
}

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

std::string sha256Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    EVP_Digest(text.data(), text.size(), digest, &len, EVP_sha256(), nullptr);
    static const char* hex = "0123456789abcdef";
    std::string out;
    // A byte gives two digits, high half first, so the 32-byte digest becomes 64 characters.
    for (unsigned int i = 0; i < len; ++i) {
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}

}  // namespace

eSystemLanguage DeviceInfo::languageFromLocale(const std::string& localeText) {
    const std::string locale = lower(localeText);
    const std::string lang = locale.substr(0, locale.find_first_of("_-.@"));
    if (lang == "zh") {
        // Traditional marks are looked for first: "zh_TW.UTF-8" arrives here as "zh_tw.utf-8" and
        // matches "_tw". Plain "zh" falls through to Chinese below.
        if (locale.find("hant") != std::string::npos || locale.find("_tw") != std::string::npos ||
            locale.find("_hk") != std::string::npos || locale.find("-tw") != std::string::npos)
            return eSystemLanguage::ChineseTraditional;
        if (locale.find("hans") != std::string::npos || locale.find("_cn") != std::string::npos ||
            locale.find("_sg") != std::string::npos || locale.find("-cn") != std::string::npos)
            return eSystemLanguage::ChineseSimplified;
        return eSystemLanguage::Chinese;
    }
    struct Entry { const char* code; eSystemLanguage language; };
    static const Entry table[] = {
        {"ko", eSystemLanguage::Korean}, {"en", eSystemLanguage::English}, {"ja", eSystemLanguage::Japanese},
        {"vi", eSystemLanguage::Vietnamese}, {"th", eSystemLanguage::Thai}, {"ru", eSystemLanguage::Russian},
        {"id", eSystemLanguage::Indonesian}, {"nl", eSystemLanguage::Dutch}, {"it", eSystemLanguage::Italian},
        {"pt", eSystemLanguage::Portuguese}, {"tr", eSystemLanguage::Turkish}, {"de", eSystemLanguage::German},
        {"es", eSystemLanguage::Spanish}, {"fr", eSystemLanguage::French}, {"pl", eSystemLanguage::Polish},
        {"ar", eSystemLanguage::Arabic},
    };
    // A locale that names no language, such as "C.UTF-8", is Unknown, while a language outside the
    // table, such as "sv_SE", is Other.
    if (lang.empty() || lang == "c" || lang == "posix") return eSystemLanguage::Unknown;
    for (const Entry& e : table)
        if (lang == e.code) return e.language;
    return eSystemLanguage::Other;
}

eSystemLanguage DeviceInfo::systemLanguage() { return languageFromLocale(currentLocale()); }

std::string DeviceInfo::localeCountryCode() {
    const std::string locale = currentLocale();
    const size_t sep = locale.find_first_of("_-");
    if (sep == std::string::npos) return "";
    // For "ko_KR.UTF-8" sep is 2 and the dot is at 5, so 5 - 2 - 1 = 2 characters give "KR". With
    // no dot or '@' the length is huge and substr stops at the end of the text.
    std::string country = locale.substr(sep + 1, locale.find_first_of(".@", sep + 1) - sep - 1);
    // Three characters let numeric regions such as "419" in "es_419" through.
    if (country.size() != 2 && country.size() != 3) return "";
    for (char& c : country) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (!((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))) return "";
    }
    return country;
}

std::string DeviceInfo::localeLanguageCode() {
    const std::string locale = lower(currentLocale());
    const std::string lang = locale.substr(0, locale.find_first_of("_-.@"));
    // "C.UTF-8" is cut to "c", which is too short for a language code and so gives "en".
    if (lang.size() < 2 || lang == "posix") return "en";
    return lang;
}

std::string DeviceInfo::deviceUniqueIdentifier() {
    {
        std::lock_guard lock(infoMutex());
        if (idOverride()) return *idOverride();
    }
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        std::ifstream in(path);
        std::string id;
        // The prefix and the cut to 40 characters are part of the identity: changing either
        // changes the identifier, and a new prefix also changes the default user id in
        // GamesService.
        if (in && std::getline(in, id) && !id.empty()) return sha256Hex("tidecrest-device:" + id).substr(0, 40);
    }
    // No machine id: make one and keep it beside the saves.
    const std::string file = Paths::combine(Paths::dataDir(), "device-id");
    {
        std::ifstream in(file);
        std::string id;
        // getline drops the newline written below, so a whole id is exactly 40 long; a line of
        // another length is ignored and a new id is made.
        if (in && std::getline(in, id) && id.size() == 40) return id;
    }
    std::random_device rd;
    std::ostringstream seed;
    for (int i = 0; i < 8; ++i) seed << rd();
    const std::string id = sha256Hex(seed.str()).substr(0, 40);
    // Written beside and renamed over: a kill mid-write never leaves a short id that would change the device.
    if (!DataFiles::writeText("device-id", id + "\n")) Log::warning("device id could not be kept in " + file);
    return id;
}

void DeviceInfo::overrideLocale(std::optional<std::string> locale) {
    std::lock_guard lock(infoMutex());
    localeOverride() = std::move(locale);
}

void DeviceInfo::overrideDeviceIdentifier(std::optional<std::string> id) {
    std::lock_guard lock(infoMutex());
    idOverride() = std::move(id);
}

}  // namespace Engine
