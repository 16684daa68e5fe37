#pragma once
// An edge detector over a condition: enter on the frame the predicate turns true, stay on every following
// true frame, exit on the frame it turns false. The owner sets the predicate and calls update each frame.
#include <functional>
#include <vector>

class Sensor {
public:
    using Handler = std::function<void()>;
    using Predicate = std::function<bool()>;

    // Handler lists; add returns an id for remove.
    int addEnter(Handler h) { return add(m_onEnter, std::move(h)); }
    int addStay(Handler h) { return add(m_onStay, std::move(h)); }
    int addExit(Handler h) { return add(m_onExit, std::move(h)); }
    void removeEnter(int id) { remove(m_onEnter, id); }
    void removeStay(int id) { remove(m_onStay, id); }
    void removeExit(int id) { remove(m_onExit, id); }

    void setPredicate(Predicate match) { onCheck = std::move(match); }
    void update();
    // Forgets the entered mark, every handler and the predicate.
    void Dispose();

    bool isEntered = false;
    Predicate onCheck;

private:
    struct Entry {
        int id;
        Handler handler;
    };
    int add(std::vector<Entry>& list, Handler h);
    static void remove(std::vector<Entry>& list, int id);
    static void call(const std::vector<Entry>& list);

    std::vector<Entry> m_onEnter;
    std::vector<Entry> m_onStay;
    std::vector<Entry> m_onExit;
    int m_nextId = 1;
};
