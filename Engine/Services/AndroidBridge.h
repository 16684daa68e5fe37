#pragma once
// Stand-in for the phone's bridge to Android: opening addresses, the operating-system text and the media
// store's pictures. On Linux an address is handed to `xdg-open` (no shell) when it is a web, mail or store
// address; every request is recorded so tests and headless runs can see what the game asked for.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// One file handed to the share sheet.
struct SharedFile {
    std::string path;
    std::string subject;
};

struct OpenedUrl {
    std::string url;
    bool handedToSystem = false;  // passed to the opener (http, https, mailto, market only)
};

class AndroidBridge {
public:
    // Hands `url` to the system opener when its scheme is one we open; records it either way.
    static void openUrl(const std::string& url);
    // http, https, mailto and market addresses, scheme compared without case.
    static bool isOpenableAddress(std::string_view url);

    // The opener that receives allowed addresses; answers whether the system took it. An empty opener
    // records only. The default runs `xdg-open`, unless TIDECREST_LINKS=record is set.
    using Opener = std::function<bool(const std::string& url)>;
    static void setOpener(Opener opener);
    static void useSystemOpener();
    // Runs `xdg-open url` (found on PATH); with waitForExit answers whether it exited with 0.
    static bool systemOpen(const std::string& url, bool waitForExit);

    static std::vector<OpenedUrl> openedUrls();
    static void clearOpenedUrls();

    // The share sheet with one file and a subject. There is no sheet on Linux: the request is recorded (and
    // logged), and false (logged) when the file does not exist.
    static bool shareFile(const std::string& path, const std::string& subject);
    static std::vector<SharedFile> sharedFiles();
    static void clearSharedFiles();

    // The operating-system text as the device reports it ("Android OS 10 / API-29 (...)" on a phone; the
    // kernel's name and release here).
    static std::string operatingSystem();
    static void setOperatingSystem(std::string text);  // empty: back to the machine's own text

    // Picture paths of the media store's volumes. May throw when the store cannot be read.
    enum class eMediaVolume { External, Internal };
    using MediaQuery = std::function<std::vector<std::string>(eMediaVolume)>;
    static std::vector<std::string> queryImagePaths(eMediaVolume volume);
    // Replaces the store (tests); an empty query restores the default, which lists the files under
    // $HOME/Pictures as the external volume and nothing as the internal one.
    static void setMediaQuery(MediaQuery query);
};

}  // namespace Engine
