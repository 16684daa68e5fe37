#include "Scripts/UI/Window/UIPVPEquipmentWindow/UIPVPEquipmentWindow.h"

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Engine/Net/MatchRunner.h"
#include "Kesh/Network/Tidecrest/NetManager.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupCreateData.h"
#include "Scripts/UI/LayoutGroup/UIOptionItemLayoutGroup.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserOptionItem.h"

using Kesh::Network::Tidecrest::NetManager;

namespace {
const Engine::TemplateFields<UIPVPEquipmentWindow> kTemplateFields =
    Engine::TemplateFields<UIPVPEquipmentWindow>("UIPVPEquipmentWindow")
        .base<UIGameWindow>()
        .field("m_uiOptionItemLayoutGroup", &UIPVPEquipmentWindow::m_uiOptionItemLayoutGroup);
}  // namespace

void UIPVPEquipmentWindow::awake() {
    UIGameWindow::awake();
    Corvex::Console::check(!m_uiOptionItemLayoutGroup.empty(), "UIPVPEquipmentWindow m_uiOptionItemLayoutGroup is null");
}

void UIPVPEquipmentWindow::initialize(Corvex::UIWindowCreateData& createData) {
    UIGameWindow::initialize(createData);
    m_isSent = false;
    if (UIOptionItemLayoutGroup* list = m_uiOptionItemLayoutGroup.get()) {
        UILayoutGroupCreateData data;
        list->initialize(&data);
    }
}

void UIPVPEquipmentWindow::sendEquipment() {
    NetManager* net = NetManager::instance();
    if (!net) return;
    // Every slot, the empty ones as 0: the command only sets pairs, so a slot left out would keep its old item
    // on the other side.
    for (const auto& [type, itemId] : User::instance().userOptionItem().equips())
        net->SendC_EquipItem(static_cast<int>(type), itemId > 0 ? itemId : 0);
}

void UIPVPEquipmentWindow::onClose(std::function<void()> lastCallback) {
    // One send per close: a second touch while the window fades out is not a second close.
    if (!m_isSent && !isClosing()) {
        m_isSent = true;
        sendEquipment();
    }
    UIGameWindow::onClose(std::move(lastCallback));
}

void UIPVPEquipmentWindow::Dispose(bool disposing) {
    if (disposing)
        if (UIOptionItemLayoutGroup* list = m_uiOptionItemLayoutGroup.get()) list->Dispose();
    UIGameWindow::Dispose(disposing);
}
