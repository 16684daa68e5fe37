/*
 * Turns each sprite name found under the source folder into a drawing order and reports, with the
 * place that names it, each that gets none.
 */
#include "Tools/ArtCheck.h"

#include "Tools/Art/ArtCatalog.h"
#include "Tools/Art/ArtPainter.h"

std::vector<std::string> ArtCheck::missingPictures(const std::filesystem::path& source) {
    std::vector<std::string> problems, ignored;
    for (const NamedSprite& n : ArtCatalog::spriteNames(source, ignored)) {
        SpriteOrder order;
        if (!ArtPainter::orderFor(n.name, order))
            problems.push_back("no picture for the sprite '" + n.name + "' (" + n.where + ")");
    }
    return problems;
}
