/*
 * Builds the three lists from table rows, one pooled item per row, and handles what an item does
 * when filled, clicked and disposed. A list's initialize walks the table ids, packs each into item
 * create data and hands it to UILayoutGroupPool::add. Icon and frame items copy the id and
 * callback, put a picture copy under their holder and set their marks from the user profile; a
 * click then goes to the select callback or, when locked, to the shop question. Grade items get
 * finished values from their list and only display them.
 */
#include "Scripts/UI/LayoutGroup/UIUserProfileLayoutGroups.h"

#include <string>

#include "Corvex/Debug/Console.h"
#include "Engine/Resources/TemplateType.h"
#include "Scripts/Constant/GameEnums.h"
#include "Scripts/Helper/StringHelper.h"
#include "Scripts/Msg/GameMsgManager.h"
#include "Scripts/Msg/WindowMsg.h"
#include "Scripts/Resource/ResourceManager.h"
#include "Scripts/Table/ProfileTables.h"
#include "Scripts/UI/GameUIManager.h"
#include "Scripts/UI/LayoutGroup/UILayoutGroupPool.h"
#include "Scripts/UI/Profile/ProfileRows.h"
#include "Scripts/UI/UISingleGame/HudSupport.h"
#include "Scripts/UI/Window/UIWindowCreateDatas.h"
#include "Scripts/User/User.h"
#include "Scripts/User/UserModuleSupport.h"
#include "Scripts/User/UserProfile.h"

namespace {
using Corvex::Console;
using HudSupport::setActive;

// A copy of the picture template of a resource id under the holder; none (after an error line) when the id
// names no template or the copy is not a T.
template <class T>
T* makePicture(int resId, const Engine::Ref<Engine::RectTransform>& holder, const char* who) {
    // An unset holder ends quietly with null, while a bad resource id gets the error line. Callers
    // store the result as it is, so null just leaves their Ref empty.
    Engine::RectTransform* parent = holder.get();
    if (!parent) return nullptr;
    const std::string path = ResourceManager::resourcePath(resId);
    // An empty path skips the instantiate, so a missing template and a wrong component type both
    // arrive at the one check on the picture below.
    Engine::Object* copy = path.empty() ? nullptr : ResourceManager::instance()->instantiateObject(path, parent->object());
    T* picture = copy ? copy->getComponent<T>() : nullptr;
    if (!picture) {
        Console::error("{0}: no picture for resource {1}", who, resId);
        // The copy already hangs under the holder, so one without the T component has to be
        // destroyed here; no pointer to it leaves this function.
        if (copy) Engine::Object::destroy(copy);
    }
    return picture;
}

// Empties the Ref after the Dispose, so a second call does nothing. Items rely on that: they call
// it before making a new picture and again in their own Dispose.
template <class T>
void disposePicture(Engine::Ref<T>& picture) {
    if (T* old = picture.get()) old->Dispose();
    picture.reset();
}

// A locked icon or frame asks first; yes closes every window and opens the PVP shop on that tab.
void askForShop(ePVPShopTab tab) {
    // The callback captures only the tab, by value, and not the item that asked. It can therefore
    // run after this function has returned and does not depend on that item.
    GameMsgManager::send<MsgYesNoMessageWindow>(
        StringHelper::get(UserProfileStrings::kGoToShop),
        [tab] {
            // Looked up when the player answers, not when the question is asked; without a UI
            // manager the yes does nothing.
            GameUIManager* ui = HudSupport::ui();
            if (!ui) return;
            // Has to come before the shop is opened, or the shop window would be closed along with
            // the others.
            ui->removeAllNavigation();
            UIPVPShopWindowCreateData data;
            data.m_tabType = tab;
            ui->openPVPShopWindow(data);
        },
        nullptr, nullptr, false, false, 0, 0.0f);
}

UserProfile& profile() { return User::instance().userProfile(); }

// An unset text is skipped, which lets a template leave out the optional ones.
void setText(const Engine::Ref<Engine::Text>& text, const std::string& value) {
    if (Engine::Text* t = text.get()) t->setText(value);
}
}  // namespace

// ---- Icon item --------------------------------------------------------------------------------------------

void UIUserIconLayoutGroupItem::awake() {
    UILayoutGroupItem::awake();
    // Only the required references are checked; the name and description texts are optional and
    // stay out.
    Console::check(!m_objEquipPanel.empty(), "UIUserIconLayoutGroupItem m_objEquipPanel is null");
    Console::check(!m_objLockPanel.empty(), "UIUserIconLayoutGroupItem m_objLockPanel is null");
    Console::check(!m_iconHolder.empty(), "UIUserIconLayoutGroupItem m_iconHolder is null");
}

void UIUserIconLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    // Null or another type of create data gives id 0 and no callback, and the remaining steps
    // still run with those values.
    auto* data = dynamic_cast<UIUserIconLayoutGroupItemCreateData*>(createData);
    m_userIconId = data ? data->userIconId : 0;
    m_selectCallback = data ? data->selectCallback : nullptr;
    // A pooled item comes back with the picture of its last use.
    disposePicture(m_userIcon);
    // An id without a row leaves the item without a picture, but its lock and equipped marks are
    // still set below.
    if (const UserIconRow* row = ProfileRows::icon(m_userIconId, "UIUserIconLayoutGroupItem")) {
        m_userIcon = makePicture<UIUserIcon>(row->resId, m_iconHolder, "UIUserIconLayoutGroupItem");
        setText(m_textName, StringHelper::get(row->nameId));
        setText(m_textDesc, StringHelper::get(row->descId));
    }
    // Kept in a field because onClick decides by it later. refresh does not ask about ownership
    // again, so a newly acquired icon needs another initialize to lose its lock.
    m_isLocked = !profile().isAcquiredIcon(m_userIconId);
    setActive(m_objLockPanel, m_isLocked);
    refresh();
}

// Touches only this item's mark, so a change of choice needs a refresh of both items: going from
// icon 3 to icon 5, item 3 turns its mark off and item 5 turns its mark on.
void UIUserIconLayoutGroupItem::refresh() {
    setActive(m_objEquipPanel, profile().userIconId == m_userIconId);
}

// An owned icon hands itself to the callback, which can read userIconId from it; the profile is
// not changed here.
void UIUserIconLayoutGroupItem::onClick() {
    if (m_isLocked) {
        askForShop(ePVPShopTab::Icon);
        return;
    }
    if (m_selectCallback) m_selectCallback(this);
}

// The picture and the callback are let go only when disposing is true; the base Dispose runs last
// in both cases. Clearing the callback also releases whatever it captured, so an item waiting in
// the pool does not hold on to it.
void UIUserIconLayoutGroupItem::Dispose(bool disposing) {
    if (disposing) {
        disposePicture(m_userIcon);
        m_selectCallback = nullptr;
    }
    UILayoutGroupItem::Dispose(disposing);
}

// ---- Frame item -------------------------------------------------------------------------------------------

void UIUserFrameLayoutGroupItem::awake() {
    UILayoutGroupItem::awake();
    Console::check(!m_objEquipPanel.empty(), "UIUserFrameLayoutGroupItem m_objEquipPanel is null");
    Console::check(!m_imgLockIcon.empty(), "UIUserFrameLayoutGroupItem m_imgLockIcon is null");
    Console::check(!m_frameHolder.empty(), "UIUserFrameLayoutGroupItem m_frameHolder is null");
}

// Takes the same steps as the icon item, with the frame lookup, holder and profile id in their
// place, so a change to one usually belongs in the other too.
void UIUserFrameLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UIUserFrameLayoutGroupItemCreateData*>(createData);
    m_userFrameId = data ? data->userFrameId : 0;
    m_selectCallback = data ? data->selectCallback : nullptr;
    // Must run before makePicture fills m_userFrame again, or the previous copy would stay under
    // the holder with no Ref pointing at it.
    disposePicture(m_userFrame);
    if (const UserFrameRow* row = ProfileRows::frame(m_userFrameId, "UIUserFrameLayoutGroupItem")) {
        m_userFrame = makePicture<UIUserFrame>(row->resId, m_frameHolder, "UIUserFrameLayoutGroupItem");
        setText(m_textName, StringHelper::get(row->nameId));
        setText(m_textDesc, StringHelper::get(row->descId));
    }
    m_isLocked = !profile().isAcquiredFrame(m_userFrameId);
    setActive(m_imgLockIcon, m_isLocked);
    refresh();
}

void UIUserFrameLayoutGroupItem::refresh() {
    setActive(m_objEquipPanel, profile().userFrameId == m_userFrameId);
}

void UIUserFrameLayoutGroupItem::onClick() {
    if (m_isLocked) {
        askForShop(ePVPShopTab::Frame);
        return;
    }
    if (m_selectCallback) m_selectCallback(this);
}

void UIUserFrameLayoutGroupItem::Dispose(bool disposing) {
    if (disposing) {
        disposePicture(m_userFrame);
        m_selectCallback = nullptr;
    }
    UILayoutGroupItem::Dispose(disposing);
}

// ---- Grade item -------------------------------------------------------------------------------------------

void UIUserGradeLayoutGroupItem::awake() {
    UILayoutGroupItem::awake();
    Console::check(!m_imgGradeIcon.empty(), "UIUserGradeLayoutGroupItem m_imgGradeIcon is null");
    Console::check(!m_imgCheckIcon.empty(), "UIUserGradeLayoutGroupItem m_imgCheckIcon is null");
    Console::check(!m_imgOutline.empty(), "UIUserGradeLayoutGroupItem m_imgOutline is null");
    Console::check(!m_textWinCount.empty(), "UIUserGradeLayoutGroupItem m_textWinCount is null");
}

// Looks up no table itself: the win count, sprite name and attained flag arrive ready from the
// list. Without matching create data the item shows 0 wins and counts as not attained.
void UIUserGradeLayoutGroupItem::initialize(UILayoutGroupItemCreateData* createData) {
    UILayoutGroupItem::initialize(createData);
    auto* data = dynamic_cast<UIUserGradeLayoutGroupItemCreateData*>(createData);
    m_isActive = data && data->isActive;
    setText(m_textWinCount, std::to_string(data ? data->minWin : 0));
    // A name id of 0 stands for no name, so no string is looked up for it.
    if (data && data->gradeNameId != 0) setText(m_textGradeName, StringHelper::get(data->gradeNameId));
    setActive(m_imgCheckIcon, m_isActive);
    if (data) HudSupport::setSprite(m_imgGradeIcon.get(), data->iconName);
    if (Engine::Image* outline = m_imgOutline.get()) outline->setColor(m_isActive ? m_colorAttained : m_colorDefault);
    setActive(m_imgOutline, m_isActive);
}

// ---- Lists ------------------------------------------------------------------------------------------------

void UIUserIconLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    // Comes before the base initialize and the new items, so that initializing again starts from a
    // disposed list.
    Dispose(true);
    UILayoutGroup::initialize(createData);
    // May be null; the items then get no callback, and a click on an owned icon does nothing.
    auto* data = dynamic_cast<UIUserIconLayoutGroupCreateData*>(createData);
    const auto* table = UserModuleSupport::table<UserIconTable>(eTable::UserIcon);
    if (!table) {
        Console::error("UIUserIconLayoutGroup: no UserIcon table");
        return;
    }
    for (int id : table->getIds()) {
        // Lives for one pass of the loop only, so an item has to copy what it needs, as its
        // initialize does with the id and the callback.
        UIUserIconLayoutGroupItemCreateData item;
        item.userIconId = id;
        if (data) item.selectCallback = data->selectCallback;
        UILayoutGroupPool::add<UIUserIconLayoutGroupItem>(*this, item);
    }
}

void UIUserFrameLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    Dispose(true);
    UILayoutGroup::initialize(createData);
    auto* data = dynamic_cast<UIUserFrameLayoutGroupCreateData*>(createData);
    const auto* table = UserModuleSupport::table<UserFrameTable>(eTable::UserFrame);
    if (!table) {
        Console::error("UIUserFrameLayoutGroup: no UserFrame table");
        return;
    }
    for (int id : table->getIds()) {
        UIUserFrameLayoutGroupItemCreateData item;
        item.userFrameId = id;
        // Each item gets its own copy of the function, so one item clearing its callback in
        // Dispose leaves the others working.
        if (data) item.selectCallback = data->selectCallback;
        UILayoutGroupPool::add<UIUserFrameLayoutGroupItem>(*this, item);
    }
}

// Reads the player's grade once, while building; a grade reached later shows after the next
// initialize.
void UIUserGradeLayoutGroup::initialize(UILayoutGroupCreateData* createData) {
    Dispose(true);
    UILayoutGroup::initialize(createData);
    const auto* table = UserModuleSupport::table<UserGradeTable>(eTable::UserGrade);
    if (!table) {
        Console::error("UIUserGradeLayoutGroup: no UserGrade table");
        return;
    }
    // A grade id without a row attains nothing (after the lookup's error line).
    const UserGradeRow* own = ProfileRows::grade(profile().userPVPGradeId, "UIUserGradeLayoutGroup");
    for (int id : table->getIds()) {
        const UserGradeRow* row = table->getRow(id);
        if (!row) continue;
        UIUserGradeLayoutGroupItemCreateData item;
        // Compares the order of the rows, not their ids. With an own order of 3, rows of order 1,
        // 2 and 3 are attained and a row of order 4 is not; equality counts, so the player's
        // current grade is marked as well.
        item.isActive = own && own->order >= row->order;
        item.iconName = row->iconName;
        item.minWin = row->minWin;
        item.gradeNameId = row->gradeNameId;
        UILayoutGroupPool::add<UIUserGradeLayoutGroupItem>(*this, item);
    }
}

namespace {
// The lists add no template fields of their own and only name UILayoutGroup as their base.
const auto kIconList = Engine::TemplateFields<UIUserIconLayoutGroup>("UIUserIconLayoutGroup").base<UILayoutGroup>();
const auto kFrameList = Engine::TemplateFields<UIUserFrameLayoutGroup>("UIUserFrameLayoutGroup").base<UILayoutGroup>();
const auto kGradeList = Engine::TemplateFields<UIUserGradeLayoutGroup>("UIUserGradeLayoutGroup").base<UILayoutGroup>();

// Each string ties a template name to a member, the click handler included. Renaming a member
// leaves the string as it is; changing the string means changing the templates too.
const auto kIconItem = Engine::TemplateFields<UIUserIconLayoutGroupItem>("UIUserIconLayoutGroupItem")
                           .field("m_objEquipPanel", &UIUserIconLayoutGroupItem::m_objEquipPanel)
                           .field("m_objLockPanel", &UIUserIconLayoutGroupItem::m_objLockPanel)
                           .field("m_iconHolder", &UIUserIconLayoutGroupItem::m_iconHolder)
                           .field("m_textName", &UIUserIconLayoutGroupItem::m_textName)
                           .field("m_textDesc", &UIUserIconLayoutGroupItem::m_textDesc)
                           .method("onClick", &UIUserIconLayoutGroupItem::onClick);
// The lock is the image m_imgLockIcon here, where the icon item has the object m_objLockPanel, so
// the two field sets differ.
const auto kFrameItem = Engine::TemplateFields<UIUserFrameLayoutGroupItem>("UIUserFrameLayoutGroupItem")
                            .field("m_objEquipPanel", &UIUserFrameLayoutGroupItem::m_objEquipPanel)
                            .field("m_imgLockIcon", &UIUserFrameLayoutGroupItem::m_imgLockIcon)
                            .field("m_frameHolder", &UIUserFrameLayoutGroupItem::m_frameHolder)
                            .field("m_textName", &UIUserFrameLayoutGroupItem::m_textName)
                            .field("m_textDesc", &UIUserFrameLayoutGroupItem::m_textDesc)
                            .method("onClick", &UIUserFrameLayoutGroupItem::onClick);
// No click handler is registered, as grade items are for display only. Both colours are fields, so
// a template can replace the defaults from the header.
const auto kGradeItem = Engine::TemplateFields<UIUserGradeLayoutGroupItem>("UIUserGradeLayoutGroupItem")
                            .field("m_imgGradeIcon", &UIUserGradeLayoutGroupItem::m_imgGradeIcon)
                            .field("m_imgCheckIcon", &UIUserGradeLayoutGroupItem::m_imgCheckIcon)
                            .field("m_imgOutline", &UIUserGradeLayoutGroupItem::m_imgOutline)
                            .field("m_textWinCount", &UIUserGradeLayoutGroupItem::m_textWinCount)
                            .field("m_textGradeName", &UIUserGradeLayoutGroupItem::m_textGradeName)
                            .field("m_colorDefault", &UIUserGradeLayoutGroupItem::m_colorDefault)
                            .field("m_colorAttained", &UIUserGradeLayoutGroupItem::m_colorAttained);
}  // namespace
