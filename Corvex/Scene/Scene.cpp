#include "Corvex/Scene/Scene.h"

#include <exception>

#include "Corvex/Debug/Console.h"

namespace Corvex {

void Scene::start() {
    try {
        initialize();
    } catch (const std::exception& e) {
        Console::exception(e);
    } catch (...) {
        Console::exception(std::current_exception());
    }
}

void Scene::update() {
    try {
        updateScene();
    } catch (const std::exception& e) {
        Console::exception(e);
    } catch (...) {
        Console::exception(std::current_exception());
    }
}

void Scene::initialize() {
    if (UIScene* ui = m_ui.get()) ui->initialize();
}

void Scene::updateScene() {
    if (m_stateMachine) m_stateMachine->update();
}

void Scene::setStateMachineCase(int type, const StateArgs& args) {
    Console::check(m_stateMachine != nullptr, "m_stateMachine is null");
    if (m_stateMachine) m_stateMachine->setCase(type, args);
}

int Scene::getCurStateMachineCase() const {
    Console::check(m_stateMachine != nullptr, "m_stateMachine is null");
    return m_stateMachine ? m_stateMachine->curType() : -1;
}

int Scene::getOldStateMachineCase() const {
    Console::check(m_stateMachine != nullptr, "m_stateMachine is null");
    return m_stateMachine ? m_stateMachine->oldType() : -1;
}

void Scene::Dispose(bool disposing) {
    if (disposing) {
        if (UIScene* ui = m_ui.get()) ui->Dispose();
    }
    DisposableBehaviour::Dispose(disposing);
}

}  // namespace Corvex
