/*
 * Moves animation entries along their tracks and turns the passing time into notices for
 * listeners. Setting and queueing both build a checked entry first, then place it on a track as
 * current or in its queue. An update scales the frame time, advances the tracks in index order
 * into one notice list, and calls listeners only once all of them have moved. Notices raised
 * between updates by setting or clearing wait in a pending list and go out ahead of those the next
 * update makes. Entries are shared, so a notice keeps its entry alive after the track has dropped
 * it.
 */
#include "Engine/Render/SkeletonAnimationState.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Log.h"
#include "Engine/Math/Mathf.h"

namespace Engine {

namespace {

// Valid indices are 0 to 15. The limit also bounds how far a caller's index can make track() grow
// the list.
constexpr int kMaxTracks = 16;
// Frame times summed in floats fall a hair short of a key time; windows are shifted by this much so a key
// fires in the frame that reaches it, and only once.
constexpr float kTimeEpsilon = 1e-5f;

}  // namespace

// A looping clip of length 1.0 at track time 2.5 gives 0.5, and at exactly 2.0 it gives 0, not
// 1.0. Without looping the time holds at the clip's end. The zero-length check comes first because
// fmod by zero is not a number.
float SkeletonTrackEntry::animationTime() const {
    if (animationEnd <= 0.0f) return 0.0f;
    if (loop) return std::fmod(trackTime, animationEnd);
    return std::min(trackTime, animationEnd);
}

SkeletonAnimationState::SkeletonAnimationState(std::shared_ptr<const SkeletonData> data) : m_data(std::move(data)) {}

// Expects an index makeEntry has already checked. Growing the list moves the tracks, so a
// reference from an earlier call must not be kept across another one.
SkeletonAnimationState::Track& SkeletonAnimationState::track(int index) {
    if (static_cast<int>(m_tracks.size()) <= index) m_tracks.resize(static_cast<size_t>(index) + 1);
    return m_tracks[static_cast<size_t>(index)];
}

// Checks everything before a track is touched, so a failed set or add leaves the current animation
// and the queue as they were.
SkeletonAnimationState::Entry SkeletonAnimationState::makeEntry(int trackIndex, std::string_view name, bool loop) {
    if (trackIndex < 0 || trackIndex >= kMaxTracks) {
        Log::error("SkeletonAnimation: track " + std::to_string(trackIndex) + " is out of range");
        return nullptr;
    }
    const SkeletonAnimationClip* clip = m_data ? m_data->findAnimation(name) : nullptr;
    if (!clip) {
        Log::error("SkeletonAnimation: animation not found: " + std::string(name) +
                   (m_data ? " in " + m_data->name : std::string(" (no skeleton data)")));
        return nullptr;
    }
    auto e = std::make_shared<SkeletonTrackEntry>();
    e->trackIndex = trackIndex;
    // The length is fixed here, but collectEvents finds the clip again by this name. After the
    // skeleton data is replaced, a playing entry keeps its old length and takes its events from
    // the new data.
    e->animationName = clip->name;
    e->animationEnd = std::max(0.0f, clip->duration);
    e->loop = loop;
    return e;
}

SkeletonAnimationState::Entry SkeletonAnimationState::setAnimation(int trackIndex, std::string_view name, bool loop) {
    Entry e = makeEntry(trackIndex, name, loop);
    if (!e) return nullptr;
    Track& t = track(trackIndex);
    // Queued entries that never started are dropped without an End notice, as they had no Start.
    t.queue.clear();
    std::vector<Notice> notices;
    play(t, e, notices);
    // Given at the next update, like the rest, so the caller can subscribe first.
    m_pendingNotices.insert(m_pendingNotices.end(), notices.begin(), notices.end());
    return e;
}

SkeletonAnimationState::Entry SkeletonAnimationState::addAnimation(int trackIndex, std::string_view name, bool loop,
                                                                   float delay) {
    Entry e = makeEntry(trackIndex, name, loop);
    if (!e) return nullptr;
    if (!std::isfinite(delay)) delay = 0.0f;
    Track& t = track(trackIndex);
    // A reference into the track, so it may only be used before the push_back below, which can
    // move the queue's storage.
    const Entry& last = !t.queue.empty() ? t.queue.back() : t.current;
    // The result is a time on the last entry's track. After a clip of 2.0 seconds, a delay of 0
    // gives 2.0, -0.5 gives 1.5 and -3 gives 0. For a looping entry this counts from its first
    // cycle.
    if (last && delay <= 0.0f) delay = std::max(0.0f, last->animationEnd + delay);
    e->delay = delay;
    // Clearing a track can leave waiting time behind; the new delay has to count from this call.
    if (!last) t.emptyTime = 0.0f;
    t.queue.push_back(e);
    return e;
}

SkeletonAnimationState::Entry SkeletonAnimationState::current(int trackIndex) const {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(m_tracks.size())) return nullptr;
    return m_tracks[static_cast<size_t>(trackIndex)].current;
}

// The End notice waits for the next update, while current() returns null at once.
void SkeletonAnimationState::clearTrack(int trackIndex) {
    if (trackIndex < 0 || trackIndex >= static_cast<int>(m_tracks.size())) return;
    Track& t = m_tracks[static_cast<size_t>(trackIndex)];
    if (t.current) m_pendingNotices.push_back({Notice::eKind::End, t.current, {}});
    t.current.reset();
    t.queue.clear();
}

void SkeletonAnimationState::clearTracks() {
    for (int i = 0; i < static_cast<int>(m_tracks.size()); ++i) clearTrack(i);
}

void SkeletonAnimationState::setTimeScale(float scale) {
    if (!std::isfinite(scale)) return;
    m_timeScale = scale;
}

// End of the old entry is listed before Start of the new one. An entry cut short gets End without
// Complete.
void SkeletonAnimationState::play(Track& t, const Entry& e, std::vector<Notice>& notices) {
    if (t.current) notices.push_back({Notice::eKind::End, t.current, {}});
    t.current = e;
    notices.push_back({Notice::eKind::Start, e, {}});
}

void SkeletonAnimationState::collectEvents(const Entry& e, float from, float to, std::vector<Notice>& notices) {
    const SkeletonAnimationClip* clip = m_data ? m_data->findAnimation(e->animationName) : nullptr;
    if (!clip || to <= from) return;
    float len = e->animationEnd;
    // Events in (from, to] of track time; a looping clip repeats them every cycle. A key at 0 fires
    // when the clip starts.
    std::vector<const SkeletonEventKey*> keys;
    for (const SkeletonEventKey& k : clip->events) keys.push_back(&k);
    // The sort is stable, so keys with equal times fire in the order the clip lists them.
    std::stable_sort(keys.begin(), keys.end(), [](auto* a, auto* b) { return a->time < b->time; });
    // The window leaves out its start and takes in its end: a key at 0.5 fires in the step 0.3 to
    // 0.5 and not in the step that begins at 0.5. A key at 0 needs the extra case, since no window
    // begins before it.
    auto inRange = [&](float t) {
        return (t > from + kTimeEpsilon || (from == 0.0f && t == 0.0f)) && t <= to + kTimeEpsilon;
    };
    if (!e->loop || len <= 0.0f) {
        for (const SkeletonEventKey* k : keys) {
            if (inRange(k->time) && k->time <= std::max(len, 0.0f)) notices.push_back({Notice::eKind::Event, e, *k});
        }
        return;
    }
    // With length 1.0 and a step from 0.9 to 2.3, the cycles start at 0, 1 and 2. A key at 0.25
    // lands on 0.25, 1.25 and 2.25, and the last two fire. The guard stops very short clips from
    // holding up the frame.
    double cycleStart = std::floor(from / len) * static_cast<double>(len);
    for (int guard = 0; cycleStart <= to + kTimeEpsilon && guard < 10000; ++guard, cycleStart += len) {
        for (const SkeletonEventKey* k : keys) {
            // A key past the clip's end would otherwise fire inside the next cycle.
            if (k->time > len) continue;
            float t = static_cast<float>(cycleStart + k->time);
            if (inRange(t)) notices.push_back({Notice::eKind::Event, e, *k});
        }
    }
}

void SkeletonAnimationState::advance(Track& t, float dt, std::vector<Notice>& notices) {
    if (!t.current) {
        if (t.queue.empty()) return;
        t.emptyTime += dt;
        if (t.emptyTime < t.queue.front()->delay) return;
        Entry next = t.queue.front();
        t.queue.erase(t.queue.begin());
        play(t, next, notices);
        // The overshoot plays on the new entry: a delay of 0.5 reached at 0.6 leaves 0.1 to play.
        dt = t.emptyTime - next->delay;
        t.emptyTime = 0.0f;
    }
    // One pass for each entry the step runs through. After 64 switches the rest of the step is
    // dropped.
    for (int guard = 0; guard < 64 && t.current; ++guard) {
        Entry e = t.current;
        float step = dt * e->timeScale;
        float from = e->trackTime;
        float to = from + step;
        // The next entry takes over when the current one reaches the next entry's delay.
        float switchAt = t.queue.empty() ? -1.0f : t.queue.front()->delay;
        bool switching = switchAt >= 0.0f && to + kTimeEpsilon >= switchAt;
        // The switch time may already be past, as when an entry is queued with delay 1.0 while the
        // current one is at 5.0. Then the step ends where it began, no event fires, and the next
        // entry takes over at once.
        float until = switching ? std::max(from, switchAt) : to;
        collectEvents(e, from, until, notices);
        float len = e->animationEnd;
        if (until > from) {
            if (e->loop && len > 0.0f) {
                // Saturating: a tiny clip length from a template must not overflow the cycle count.
                int before = Mathf::floorToInt((from + kTimeEpsilon) / len);
                int after = Mathf::floorToInt((until + kTimeEpsilon) / len);
                for (int c = before; c < after && c - before < 10000; ++c) {
                    ++e->completions;
                    notices.push_back({Notice::eKind::Complete, e, {}});
                }
            } else if (from + kTimeEpsilon < len && until + kTimeEpsilon >= len) {
                ++e->completions;
                notices.push_back({Notice::eKind::Complete, e, {}});
            } else if (len <= 0.0f && e->completions == 0) {
                // A zero-length clip has no end to cross, so the completion count itself marks
                // that the notice was given.
                ++e->completions;
                notices.push_back({Notice::eKind::Complete, e, {}});
            }
        }
        e->trackTime = until;
        if (!switching) return;
        Entry next = t.queue.front();
        t.queue.erase(t.queue.begin());
        play(t, next, notices);
        // What is left of the step plays on the new entry.
        dt = e->timeScale != 0.0f ? (to - until) / e->timeScale : 0.0f;
        if (dt <= 0.0f) return;
    }
}

void SkeletonAnimationState::update(float deltaTime) {
    if (!std::isfinite(deltaTime) || deltaTime < 0.0f) deltaTime = 0.0f;
    std::vector<Notice> notices = std::move(m_spareNotices);
    notices.clear();
    // Taking the pending list before delivery means that whatever a listener sets or clears is
    // announced in the next update, not in the loop now running.
    notices.swap(m_pendingNotices);
    float dt = deltaTime * m_timeScale;
    // With a zero or negative scale the tracks stand still, but pending notices are still given.
    if (dt > 0.0f) {
        for (Track& t : m_tracks) advance(t, dt, notices);
    }
    if (notices.empty()) {
        m_spareNotices = std::move(notices);
        return;
    }
    auto alive = m_life.watch();
    deliver(notices);
    if (!*alive) return;
    // Clearing lets go of the entries, so the spare list keeps only its storage.
    notices.clear();
    if (m_spareNotices.capacity() < notices.capacity()) m_spareNotices = std::move(notices);
}

void SkeletonAnimationState::deliver(std::vector<Notice>& notices) {
    // A listener may destroy the skeleton's object at once; nothing of this state is read after that.
    auto alive = m_life.watch();
    for (const Notice& n : notices) {
        switch (n.kind) {
            case Notice::eKind::Start: m_start.invoke(n.entry); break;
            case Notice::eKind::Complete: m_complete.invoke(n.entry); break;
            case Notice::eKind::End: m_end.invoke(n.entry); break;
            case Notice::eKind::Event: m_events.invoke(n.entry, n.event); break;
        }
        if (!*alive) return;
    }
}

namespace {
constexpr int kSignals = 4;  // start, complete, end, event
}  // namespace

// Packs both numbers into one id: signal id 5 of kind 1 becomes 21, and 21 / 4 and 21 % 4 give
// them back. The kinds passed by the add methods must match the cases in removeListener.
int SkeletonAnimationState::listenerId(int signalId, int kind) {
    if (signalId <= 0) return 0;  // no listener was added
    if (signalId > (std::numeric_limits<int>::max() - kind) / kSignals) {
        // Out of ids: refused rather than handed an id that names another listener.
        Signal<const Entry&>* track[] = {&m_start, &m_complete, &m_end};
        if (kind < 3) track[kind]->removeListener(signalId);
        else m_events.removeListener(signalId);
        Log::error("Skeleton animation listener refused: out of ids");
        return 0;
    }
    return signalId * kSignals + kind;
}

int SkeletonAnimationState::addStartListener(TrackListener l) { return listenerId(m_start.addListener(std::move(l)), 0); }
int SkeletonAnimationState::addCompleteListener(TrackListener l) {
    return listenerId(m_complete.addListener(std::move(l)), 1);
}
int SkeletonAnimationState::addEndListener(TrackListener l) { return listenerId(m_end.addListener(std::move(l)), 2); }
int SkeletonAnimationState::addEventListener(EventListener l) { return listenerId(m_events.addListener(std::move(l)), 3); }

void SkeletonAnimationState::removeListener(int id) {
    if (id <= 0) return;
    const int signalId = id / kSignals;
    switch (id % kSignals) {
        case 0: m_start.removeListener(signalId); break;
        case 1: m_complete.removeListener(signalId); break;
        case 2: m_end.removeListener(signalId); break;
        default: m_events.removeListener(signalId); break;
    }
}

}  // namespace Engine
