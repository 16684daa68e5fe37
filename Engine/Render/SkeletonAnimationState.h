#pragma once
// Tracks of animations playing on a skeleton: set, queue, time scale, and the notices (start, named events,
// completion, end) as the time passes. Notices are given after the state has moved, so a listener may set
// or queue animations at once.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Render/SkeletonData.h"
#include "Engine/Core/LifeToken.h"
#include "Engine/Core/Signal.h"

namespace Engine {

struct SkeletonTrackEntry {
    int trackIndex = 0;
    std::string animationName;
    float animationEnd = 0.0f;  // the clip's length
    bool loop = false;
    float delay = 0.0f;         // for a queued entry: when it starts (see addAnimation)
    float trackTime = 0.0f;     // seconds played
    float timeScale = 1.0f;
    int completions = 0;

    // Time within the current cycle.
    float animationTime() const;
    bool isComplete() const { return trackTime >= animationEnd; }
};

class SkeletonAnimationState {
public:
    using Entry = std::shared_ptr<SkeletonTrackEntry>;
    using TrackListener = std::function<void(const Entry&)>;
    using EventListener = std::function<void(const Entry&, const SkeletonEventKey&)>;

    explicit SkeletonAnimationState(std::shared_ptr<const SkeletonData> data = nullptr);
    void setData(std::shared_ptr<const SkeletonData> data) { m_data = std::move(data); }
    const SkeletonData* data() const { return m_data.get(); }
    // The data itself, for another skeleton that shows the same one.
    const std::shared_ptr<const SkeletonData>& sharedData() const { return m_data; }

    // Plays at once, dropping what was queued on the track. None (logged) for an unknown animation.
    Entry setAnimation(int trackIndex, std::string_view name, bool loop);
    // Plays after what the track holds: `delay` > 0 seconds into the last entry, else at its end plus `delay`.
    // On an empty track it starts after `delay` seconds.
    Entry addAnimation(int trackIndex, std::string_view name, bool loop, float delay);
    Entry current(int trackIndex) const;
    void clearTrack(int trackIndex);
    void clearTracks();

    float timeScale() const { return m_timeScale; }
    void setTimeScale(float scale);

    void update(float deltaTime);

    // Listener ids for removal.
    int addStartListener(TrackListener l);
    int addCompleteListener(TrackListener l);
    int addEndListener(TrackListener l);
    int addEventListener(EventListener l);
    void removeListener(int id);

private:
    struct Track {
        Entry current;
        std::vector<Entry> queue;
        float emptyTime = 0.0f;  // time spent with nothing playing (for a delayed first entry)
    };
    struct Notice {
        enum class eKind { Start, Event, Complete, End } kind;
        Entry entry;
        SkeletonEventKey event;  // a copy: a listener may replace the skeleton data
    };
    Entry makeEntry(int trackIndex, std::string_view name, bool loop);
    Track& track(int index);
    void advance(Track& t, float dt, std::vector<Notice>& notices);
    void play(Track& t, const Entry& e, std::vector<Notice>& notices);
    void collectEvents(const Entry& e, float from, float to, std::vector<Notice>& notices);
    void deliver(std::vector<Notice>& notices);

    std::shared_ptr<const SkeletonData> m_data;
    std::vector<Track> m_tracks;
    float m_timeScale = 1.0f;
    // One id space over the four signals: the signal's own id and which signal it is.
    int listenerId(int signalId, int kind);
    Signal<const Entry&> m_start, m_complete, m_end;
    Signal<const Entry&, const SkeletonEventKey&> m_events;
    std::vector<Notice> m_pendingNotices;
    std::vector<Notice> m_spareNotices;  // the list an update fills, kept from frame to frame
    LifeToken m_life;
};

}  // namespace Engine
