#pragma once
// An empty settings asset kind, kept for scenes that name it.
class SceneSettings {};
