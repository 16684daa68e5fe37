#include "Engine/Core/AwakeScope.h"

#include "Engine/Core/World.h"

namespace Engine {

AwakeBatch::AwakeBatch() { World::beginDeferAwake(); }
AwakeBatch::~AwakeBatch() { World::endDeferAwake(); }

ImmediateAwake::ImmediateAwake() : m_depth(World::suspendDeferAwake()) {}
ImmediateAwake::~ImmediateAwake() { World::resumeDeferAwake(m_depth); }

}  // namespace Engine
