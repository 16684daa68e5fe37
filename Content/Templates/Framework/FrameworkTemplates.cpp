/*
 * Ties the three framework template paths to the functions that build them; the functions are
 * handed over as they are, and no object is made by this call.
 */
#include "Content/Templates/Framework/FrameworkTemplates.h"

#include "Content/Templates/Framework/UILoadingTemplates.h"
#include "Content/Templates/Framework/UIMessageBoxTemplate.h"
#include "Engine/Resources/Template.h"

void registerFrameworkTemplates() {
    Engine::Templates::registerTemplate(kMessageBoxTemplatePath, buildMessageBoxTemplate);
    Engine::Templates::registerTemplate(kLoadingDefaultTemplatePath, buildLoadingDefaultTemplate);
    Engine::Templates::registerTemplate(kLoadingSceneTemplatePath, buildLoadingSceneTemplate);
}
