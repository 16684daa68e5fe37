#pragma once
// Path joins and file lists.
#include <set>
#include <string>
#include <vector>

namespace Corvex {

class FileHelper {
public:
    // The standard join: one separator between the two unless path1 ends with one; a rooted path2 wins.
    static std::string combine(const std::string& path1, const std::string& path2);
    static std::string makeDataPath(const std::string& filename);
    static std::string makePersistentDataPath(const std::string& filename);
    // Names of the files directly in `path`, in directory order; extensions compared with their dot.
    // A missing or unreadable folder logs an error and gives an empty list.
    static std::vector<std::string> getFiles(const std::string& path, bool withoutExtension,
                                             const std::set<std::string>* exceptExtentions = nullptr);
};

}  // namespace Corvex
