// The scroll view parts as the list templates name them: a viewport that clips and scrolls its content, and
// a content rect that grows with its row of items.
#include "Engine/Resources/TemplateType.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Engine/UI/RectMask2D.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/ScrollRect.h"

namespace {
const auto kRectMask = Engine::TemplateFields<Engine::RectMask2D>("RectMask2D");
const auto kScrollRect = Engine::TemplateFields<Engine::ScrollRect>("ScrollRect")
                             .field("content", &Engine::ScrollRect::setContent)
                             .field("viewport", &Engine::ScrollRect::setViewport)
                             .field("horizontal", &Engine::ScrollRect::setHorizontal)
                             .field("vertical", &Engine::ScrollRect::setVertical)
                             .field("movementType", &Engine::ScrollRect::setMovementType)
                             .field("inertia", &Engine::ScrollRect::setInertia);
const auto kContentSizeFitter = Engine::TemplateFields<Engine::ContentSizeFitter>("ContentSizeFitter")
                                    .field("horizontalFit", &Engine::ContentSizeFitter::setHorizontalFit)
                                    .field("verticalFit", &Engine::ContentSizeFitter::setVerticalFit);
}  // namespace
