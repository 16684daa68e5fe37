#pragma once
// The emoticon bubble over one player of a match: Show pops the bubble with the Emoticon row's pooled item
// and hides it 2 s (game time) later; a new Show replaces the item and restarts the 2 s; Hide hides at once.
// It answers only the events of its own player. The id may come from the other player: one without a row
// is ignored with an error line, and whatever shows stays.
#include <vector>

#include "Corvex/EventBus/EventSubscription.h"
#include "Corvex/Component/DisposableBehaviour.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/RectTransform.h"
#include "Scripts/Constant/GameEnums.h"

class UIEmoticonEventArgs;
class UIEmoticonItem;

class UIEmoticon : public Corvex::DisposableBehaviour {
public:
    using Corvex::DisposableBehaviour::Dispose;

    static constexpr int kShowSound = 11024;
    static constexpr float kBubbleTime = 0.25f;
    static constexpr float kShowTime = 2.0f;

    void awake() override;
    void onDestroy() override;

    void show(int emoticonId);
    void hide();
    bool isShowing() const { return m_isShowing; }
    UIEmoticonItem* emoticonItem() const { return m_emoticonItem.get(); }

    // Set by the template.
    ePlayer m_playerType = ePlayer::Own;
    Engine::Ref<Engine::RectTransform> m_bubblePanel;
    Engine::Ref<Engine::RectTransform> m_content;
    Engine::Ref<UIEmoticonItem> m_emoticonItem;

protected:
    void Dispose(bool disposing) override;

private:
    void onEvent(UIEmoticonEventArgs& args);
    void releaseItem();
    void stopListening();
    // The item of the row's resource from its pool (made on first use); none after an error line.
    static UIEmoticonItem* takeItem(int resId);

    bool m_isShowing = false;
    std::vector<Corvex::Events::EventSubscription> m_subscriptions;
};
