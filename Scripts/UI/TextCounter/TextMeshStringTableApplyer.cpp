/*
 * Finds the mesh on its own object at each call and writes the string of m_stringId. The id must
 * be set before start(); a later setStringId() shows only after another applyString().
 */
#include "Scripts/UI/TextCounter/TextMeshStringTableApplyer.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Core/Object.h"
#include "Engine/UI/TextMesh.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Helper/StringHelper.h"

void TextMeshStringTableApplyer::applyString() {
    Engine::TextMesh* mesh = object()->getComponent<Engine::TextMesh>();
    Corvex::Console::check(mesh != nullptr, "textMesh is null");
    if (mesh) mesh->setText(StringHelper::get(m_stringId));
}

namespace {
const Engine::TemplateFields<TextMeshStringTableApplyer> kTemplateFields =
    Engine::TemplateFields<TextMeshStringTableApplyer>("TextMeshStringTableApplyer")
        .stringId("m_stringId", &TextMeshStringTableApplyer::setStringId);
}  // namespace
