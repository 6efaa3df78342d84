/*
 * Keeps a weapon's attachment flags stored and decides which of its parts are visible. Initialize
 * and SetAttachment bring the flags up to date first, then hand each unlocked entry to
 * ShowHighest, which settles that part and after it the lower slots of its kind. Visibility is
 * judged from the parts' active state at that moment, so the result depends on the order of these
 * calls. The lookups return pointers into the attachment list, which go stale when the list
 * reallocates.
 */
#include "game/weapons/weapon_attachment_manager.h"

namespace game {

namespace {
// Initialize walks this list, so a kind left out would have its flags loaded but its parts never
// settled.
constexpr WeaponAttachType kKinds[] = {WeaponAttachType::None, WeaponAttachType::Clip, WeaponAttachType::Scope,
                                       WeaponAttachType::Muzzle, WeaponAttachType::Other};

auto OfSlot(WeaponUpgrade::ID upgradeID) {
    return [upgradeID](const WeaponAttachment& a) { return a.upgradeID() == upgradeID; };
}
auto OfKind(WeaponAttachType type) {
    return [type](const WeaponAttachment& a) { return a.type() == type; };
}
auto Enabled(auto match) {
    return [match](const WeaponAttachment& a) { return a.unlocked && a.on && match(a); };
}

// The first entry that matches, as const as the list; null when none does.
template <class List, class Match>
auto FirstIn(List& list, Match match) -> decltype(&list.front()) {
    // "First" means list order, which need not be slot order.
    for (auto& a : list)
        if (match(a)) return &a;
    return nullptr;
}

template <class Match>
std::vector<WeaponAttachment*> AllIn(std::vector<WeaponAttachment>& list, Match match) {
    std::vector<WeaponAttachment*> found;
    for (WeaponAttachment& a : list)
        if (match(a)) found.push_back(&a);
    return found;
}
}  // namespace

void WeaponAttachmentManager::Save() const {
    for (const WeaponAttachment& a : attachment) a.Save(id);
}

void WeaponAttachmentManager::Load() {
    for (WeaponAttachment& a : attachment) a.Load(id);
}

void WeaponAttachmentManager::Initialize() {
    Load();
    for (WeaponAttachType kind : kKinds)
        for (WeaponAttachment* a : Get(kind))
            if (a->unlocked) ShowHighest(*a);
}

void WeaponAttachmentManager::SetAttachment(WeaponUpgrade::ID upgradeID, bool unlocked, bool on) {
    for (WeaponAttachment* a : Get(upgradeID)) {
        // The flags change before the save and before the visibility check, because both read
        // them.
        a->Set(unlocked, on);
        a->Save(id);
        if (a->unlocked) ShowHighest(*a);
    }
}

WeaponAttachment* WeaponAttachmentManager::Get(int index) {
    if (index < 0 || index >= static_cast<int>(attachment.size())) return nullptr;
    return &attachment[index];
}

std::vector<WeaponAttachment*> WeaponAttachmentManager::Get(WeaponUpgrade::ID upgradeID) {
    return AllIn(attachment, OfSlot(upgradeID));
}

std::vector<WeaponAttachment*> WeaponAttachmentManager::Get(WeaponAttachType type) {
    return AllIn(attachment, OfKind(type));
}

WeaponAttachment* WeaponAttachmentManager::GetFirst(WeaponUpgrade::ID upgradeID) {
    return FirstIn(attachment, OfSlot(upgradeID));
}

WeaponAttachment* WeaponAttachmentManager::GetFirst(WeaponAttachType type) {
    return FirstIn(attachment, OfKind(type));
}

const WeaponAttachment* WeaponAttachmentManager::GetFirstEnable(WeaponUpgrade::ID upgradeID) const {
    return FirstIn(attachment, Enabled(OfSlot(upgradeID)));
}

const WeaponAttachment* WeaponAttachmentManager::GetFirstEnable(WeaponAttachType type) const {
    return FirstIn(attachment, Enabled(OfKind(type)));
}

bool WeaponAttachmentManager::GreaterActiveOfType(WeaponUpgrade::ID upgradeID, WeaponAttachType type) const {
    auto higherShowing = [&](const WeaponAttachment& a) {
        // The flag is tested beside the active state, since a part whose flag was just cleared
        // stays active until Show reaches it. An entry without a model part never counts as
        // showing, so it hides nothing below it.
        return a.type() == type && a.upgradeID() > upgradeID && a.on && a.activeSelf();
    };
    return FirstIn(attachment, higherShowing) != nullptr;
}

void WeaponAttachmentManager::ActivePreviousOfType(WeaponUpgrade::ID upgradeID, WeaponAttachType type) {
    auto lower = [&](const WeaponAttachment& a) { return a.type() == type && a.upgradeID() < upgradeID; };
    for (WeaponAttachment* a : AllIn(attachment, lower)) Show(*a);
}

// A part shows when it is bought, switched on and no higher part of its kind shows.
void WeaponAttachmentManager::Show(WeaponAttachment& a) const {
    a.SetActive(a.unlocked && a.on && !GreaterActiveOfType(a.upgradeID(), a.type()));
}

void WeaponAttachmentManager::ShowHighest(WeaponAttachment& a) {
    // The part itself goes first. With only slots 1 and 2 bought, switching off slot 2 hides it
    // here, and the pass over lower slots then finds nothing higher showing and brings slot 1
    // back.
    Show(a);
    ActivePreviousOfType(a.upgradeID(), a.type());
}

}  // namespace game
