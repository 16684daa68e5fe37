#pragma once
// Reads template files (Content/Templates/<resource path>.json; the build copies them to Templates/ in the
// resource folder) into parsed trees and registers them with Templates. The format is described in
// Content/Templates/README.md. Everything a file names is checked here, once: component types and fields,
// value kinds, references inside the template, placed, extended and field templates. A file with an error is
// reported (file and member path) and not registered; the others are. Main thread.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

struct TemplateData;

struct TemplateLoadError {
    std::string path;     // the template's resource path
    std::string message;  // "<file>: <member path>: <what is wrong>"
};

// A string id a template sets, for the validator's check against the string table.
struct TemplateStringIdUse {
    std::string path;
    std::string member;
    long long id = 0;
};

struct TemplateLoadReport {
    std::vector<std::string> loaded;  // resource paths, sorted
    std::vector<TemplateLoadError> errors;
    std::vector<TemplateStringIdUse> stringIds;
    std::map<std::string, std::shared_ptr<const TemplateData>> templates;
    bool ok() const { return errors.empty(); }
};

class TemplateLoader {
public:
    // Every *.json below `dir`, named by its path there without the extension. Errors are logged.
    static TemplateLoadReport loadDirectory(const std::string& dir, bool registerLoaded = true);
    // The same from texts in memory: resource path -> file text. `fileRoot` prefixes the file names in messages.
    static TemplateLoadReport loadTexts(const std::map<std::string, std::string>& files, bool registerLoaded = true,
                                        const std::string& fileRoot = "");
    // The templates folder of the resource folder.
    static std::string resourceTemplatesDir();
    // Forgets the parsed files that later files could place or extend (tests).
    static void clearCache();
};

}  // namespace Engine
