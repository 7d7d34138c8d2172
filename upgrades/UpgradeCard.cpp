/*
 * Turns a card's description and the upgrade tables into what the card shows, and passes a pick on
 * to the manager. UpgradeValueInit is the main path: it takes the level from the shared field,
 * reads name, explanation, cost and values through UpgradeGroup, and fills either the next-level
 * view or the maximum view. UpgradeGroup checks every index, so a level outside a table gives zero
 * or empty text. The card keeps no level of its own; a raised shared level shows when the card is
 * next filled, or through UpgradeBarInit.
 */
#include "upgrades/UpgradeCard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/CoefficientTransformation.h"
#include "uikit/Display.h"
#include "upgrades/UpgradeManager.h"

namespace {

using ui::SetText;
using ui::Show;

// The pointer refers into the list itself, so it holds only while the list is unchanged; the
// callers copy the entry out at once.
template <class T>
const T* Entry(const std::vector<T>& list, int index) {
    return index >= 0 && index < int(list.size()) ? &list[size_t(index)] : nullptr;
}

// A group without a cost array, or a level outside it, also yields 0 and so reads as CHOOSE.
std::string CostLabel(int cost) { return cost == 0 ? "CHOOSE" : CoefficientTransformation::Converter(cost); }

}  // namespace

// ---- UpgradeGroup ----

int UpgradeGroup::Size(const UpgradeSettings& settings) const {
    // A group has either float values or whole-number counts; were both set, the float array would
    // decide the size.
    if (values) return int((settings.*values).size());
    if (counts) return int((settings.*counts).size());
    return 0;
}

float UpgradeGroup::Value(const UpgradeSettings& settings, int level) const {
    if (values)
        if (const float* v = Entry(settings.*values, level)) return *v;
    if (counts)
        if (const int* v = Entry(settings.*counts, level)) return float(*v);
    return 0.0f;
}

int UpgradeGroup::Cost(const UpgradeSettings& settings, int level) const {
    if (!cost) return 0;
    const int* v = Entry(settings.*cost, level);
    return v ? *v : 0;
}

std::string UpgradeGroup::Name(const UpgradeSettings& settings, int level) const {
    if (!names) return {};
    const std::string* v = Entry(settings.*names, level);
    return v ? *v : std::string();
}

std::string UpgradeGroup::Explain(const UpgradeSettings& settings, int level) const {
    if (!explains) return {};
    const std::string* v = Entry(settings.*explains, level);
    return v ? *v : std::string();
}

// ---- UpgradeCard ----

int UpgradeCard::Level() const { return def_->kind == UpgradeCardKind::Count || !def_->level ? 0 : *def_->level; }

// Levels are table indices from 0, so a table of 5 entries has maximum level 4. An empty table
// gives -1 and a single entry gives 0, and in both cases a level of 0 already counts as the
// maximum.
int UpgradeCard::MaxLevel(const UpgradeSettings& settings) const { return def_->group.Size(settings) - 1; }

bool UpgradeCard::IsAtMaximum(const UpgradeSettings& settings) const { return Level() >= MaxLevel(settings); }

void UpgradeCard::ButtonTextInit(int currentLvl, int, const std::string& upgradeName,
                                 const std::string& upgradeExplain) {
    SetText(upgradeNameText, upgradeName);
    SetText(upgradeExplainText, upgradeExplain);
    ShowBars(currentLvl);
}

void UpgradeCard::UpgradeValueTxtInit(float currentValue, float upValue, bool maxLevel, int currentLevel) {
    const float current = float(engine::mathf::RoundHalfEven(currentValue, 2));
    const float next = float(engine::mathf::RoundHalfEven(upValue, 2));
    // Leaves the gain label as it was; the caller passes 0 as the next value here, which would
    // otherwise read as a negative gain.
    if (maxLevel) return;
    // Rounding comes before the subtraction, so the gain is the difference of two rounded values:
    // 10 and 15 give a gain of 5.
    const std::string gain = engine::mathf::ShortestText(next - current);
    // clang-format off
    switch (def_->text) {
        case UpgradeValueText::Percent: SetText(upgradeValue, "%" + gain); break;
        case UpgradeValueText::Plus: SetText(upgradeValue, "+" + gain); break;
        case UpgradeValueText::PercentBlankAtZero: SetText(upgradeValue, currentLevel == 0 ? "" : "%" + gain); break;
        case UpgradeValueText::FixedPercentFive: SetText(upgradeValue, "+%5"); break;
        case UpgradeValueText::FixedOneLevel: SetText(upgradeValue, "+1 Lv"); break;
    }
    // clang-format on
}

void UpgradeCard::UpgradeValueInit(const UpgradeSettings& settings) {
    const UpgradeGroup& group = def_->group;
    const int level = Level();
    const int max = MaxLevel(settings);
    ButtonTextInit(level, max, group.Name(settings, level), group.Explain(settings, level));
    if (level < max) {
        // The cost belongs to the step into the next level: at level 2 it is entry 3. Count cards
        // skip this and keep the number set on the card.
        if (def_->kind != UpgradeCardKind::Count) cost = group.Cost(settings, level + 1);
        SetText(costText, CostLabel(cost));
        UpgradeValueTxtInit(group.Value(settings, level), group.Value(settings, level + 1), false, level);
        if (def_->kind == UpgradeCardKind::Backdrop) ShowBackdrop(level);
    } else {
        ShowMaximum();
        UpgradeValueTxtInit(group.Value(settings, level), 0.0f, true, level);
        // OnEnable shows this button again, so the card has to be filled after it is enabled for
        // the button to stay hidden.
        if (engine::Button* button = moneyButton.Get()) Show(&button->gameObject(), false);
        if (UpgradeManager* manager = UpgradeManager::Instance) {
            auto& shown = manager->selectableUpgrades;
            // A card at its maximum takes itself out of the manager's choice only while more than
            // 3 remain, so this never brings the list below 3. Code that walks selectableUpgrades
            // while filling cards must allow for the list shrinking during the call.
            if (shown.size() > 3) {
                const auto at = std::find(shown.begin(), shown.end(), engine::Handle<UpgradeButton>(this));
                if (at != shown.end()) shown.erase(at);
            }
        }
        // The last two levels share a backdrop: with maximum 4, level 3 shows backdrop 3 and so
        // does level 4. With maximum 0 the index is -1 and all backdrops stay hidden.
        if (def_->kind == UpgradeCardKind::Backdrop) ShowBackdrop(max - 1);
    }
}

void UpgradeCard::ShowMaximum() {
    SetText(costText, "MAX");
    if (engine::Image* icon = moneyIMG.Get()) Show(&icon->gameObject(), false);
}

// Despite its name this compares no money, only levels. For count cards a table of two or more
// entries means that there is a next value to offer.
void UpgradeCard::IsEnoughMoney(const UpgradeSettings& settings) {
    if (!def_->checksPickButton) return;
    const bool below =
        def_->kind == UpgradeCardKind::Count ? def_->group.Size(settings) >= 2 : Level() < MaxLevel(settings);
    if (engine::Button* button = moneyButton.Get()) button->interactable = below;
}

void UpgradeCard::BuyUpgrade() {
    // The description holds a pointer to a manager method, called here with this card as its
    // argument; without a manager or a pick method nothing happens.
    if (UpgradeManager* manager = UpgradeManager::Instance)
        if (def_->pick) (manager->*(def_->pick))(this);
}

void UpgradeCard::UpgradeBarInit() {
    if (def_->bars) ShowBars(Level());
}

void UpgradeCard::ShowBars(int level) {
    // Bars are only ever shown: a new scene brings cards with their bars hidden again.
    const int shown = std::min(level, int(barList.size()));
    for (int i = 0; i < shown; ++i) Show(barList[size_t(i)], true);
}

void UpgradeCard::ShowBackdrop(int index) {
    // Hiding all first leaves at most one backdrop visible, whatever was shown before.
    for (const auto& backdrop : BGListGO) Show(backdrop, false);
    if (index >= 0 && index < int(BGListGO.size())) Show(BGListGO[size_t(index)], true);
}
