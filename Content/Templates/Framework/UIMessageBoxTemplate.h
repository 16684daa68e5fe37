#pragma once
// A dimmed full-screen background, a centred panel with title and body, and the three buttons (centred OK,
// OK, Cancel) bound to the box.
namespace Engine {
class Object;
}

Engine::Object* buildMessageBoxTemplate();
