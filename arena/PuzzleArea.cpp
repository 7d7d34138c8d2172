/*
 * Fills the arena and runs its shop and tutorials. Start merges the settings record into the
 * pools, then creates either the usual start pieces or, on the first run, the tutorial pieces with
 * a guiding hand. Placed blocks are entered in itemGunList, which the tutorials, level texts and
 * level-up read. Opening the shop rolls offers into currentSelectableItemList, and starting the
 * battle destroys what is left there. Globals::gameActive2 goes off when the shop opens or the
 * move tutorial starts, and comes back with the battle button or that tutorial's end.
 */
#include "arena/PuzzleArea.h"

#include <algorithm>
#include <numeric>

#include "arena/ArenaDrag.h"
#include "arena/Ball.h"
#include "arena/ItemGun.h"
#include "arena/SelectableItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wiring.h"
#include "engine/core/World.h"
#include "engine/settings/Settings.h"
#include "flow/Globals.h"
#include "flow/OpenElasticManuel.h"
#include "flow/UIManager.h"

namespace {

void Show(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get()) target->SetActive(shown);
}

template <class T>
void Append(std::vector<T>& to, const std::vector<T>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

}  // namespace

void PuzzleArea::Start() {
    engine::CheckRequired(*this, "PuzzleArea",
                          {{"firstBallPosTR", firstBallPosTR}, {"firstTutorialBallPosTR", firstTutorialBallPosTR},
                           {"moveTutorialTargetPos", moveTutorialTargetPos}, {"tutorialHandTR", tutorialHandTR},
                           {"tutorialTextGO", tutorialTextGO}, {"mergeTutorialTextGO", mergeTutorialTextGO}});
    FirstItemCreator();
}

// ---- weighted picks ----

template <class T>
const T* PuzzleArea::Prototype(const engine::Template& source) {
    // The weight sits on a component inside the template, so a copy is needed to read it. An
    // invalid template yields null and later weighs 0.
    if (!source.valid()) return nullptr;
    if (!prototypes_) {
        // Copies under a hidden holder never come alive: they only answer for their weights.
        engine::GameObject* holder = world().CreateObject("ArenaPrototypes", &transform());
        holder->SetActive(false);
        prototypes_ = holder;
    }
    // One copy per template name is kept and reused, so two templates with the same name share the
    // first one's weight.
    for (engine::Transform* child : prototypes_->transform().children())
        if (child->gameObject().name() == source.name) return child->gameObject().GetComponent<T>();
    engine::GameObject* copy = world().Instantiate(source, &prototypes_->transform());
    if (!copy) return nullptr;
    copy->SetName(source.name);
    return copy->GetComponent<T>();
}

template <class T>
std::vector<int> PuzzleArea::Weights(const std::vector<engine::Template>& pool) {
    std::vector<int> weights;
    for (const auto& entry : pool) {
        const T* piece = Prototype<T>(entry);
        // A missing piece weighs 0 and keeps its place, so weight indexes still match the pool.
        weights.push_back(piece ? piece->selectionProbability : 0);
    }
    return weights;
}

int PuzzleArea::WeightedPick(const std::vector<int>& weights, int from) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    // r from [from, total); r = from when that range is empty (0 for an empty pool).
    const int r = from >= total ? from : world().random().Range(from, total);
    int sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        // With weights 1, 3, 2, r = 0 picks entry 0, r = 1 to 3 picks entry 1, and r = 4 or 5
        // picks entry 2. A start of 1 therefore rules out entry 0.
        if (sum > r) return int(i);
    }
    // Reached when r is at or above the total, as with an empty pool, so callers test for
    // emptiness before indexing.
    return 0;
}

int PuzzleArea::CalculateProbabilityItem() { return WeightedPick(Weights<ItemGun>(itemPoolList), 0); }

int PuzzleArea::CalculateProbabilityBall() { return WeightedPick(Weights<Ball>(ballPoolList), 0); }

// The slot index is the lowest draw and not a pool index: slot 2 with weights 1, 3, 2 draws from 2
// to 5.
int PuzzleArea::CalculateProbabilityItemFirst(int index) { return WeightedPick(Weights<ItemGun>(itemPoolList), index); }

// ---- set-up ----

engine::GameObject* PuzzleArea::Make(const engine::Template& source, const engine::Transform* point) {
    if (!point) return nullptr;
    return world().Instantiate(source, point->position(), point->rotation());
}

void PuzzleArea::FirstItemCreator() {
    // The pools must be filled before the creators below, since the ball is drawn from them at
    // once.
    Append(itemPoolList, itemPoolSetting.itemPoolList);
    Append(ballPoolList, itemPoolSetting.ballPoolList);
    Append(selectablePoolList, itemPoolSetting.selectablePoolList);
    if (engine::Settings::GetInt("firstitemcreate", 0) != 0) {
        StartRoutine(FirstBlocks());
        BallCreator();
    } else {
        // Stored before the tutorial plays, so the next Start takes the other branch even if the
        // tutorial was not finished.
        engine::Settings::SetInt("firstitemcreate", 1);
        StartRoutine(TutorialBlocks());
        BallCreatorTutorial();
        StartRoutine(BlockMoveTutorial());
    }
}

engine::Routine PuzzleArea::FirstBlocks() {
    co_await engine::WaitForSeconds(0.1);
    for (size_t i = 0; i < firstItemCreatePosTR_List.size(); ++i) ItemCreator(0, int(i));
}

engine::Routine PuzzleArea::TutorialBlocks() {
    co_await engine::WaitForSeconds(0.1);
    // The tutorial blocks bypass the weights. With both made, the second is itemGunList[1], from
    // which the tutorial hand starts.
    for (size_t i = 0; i < 2 && i < firstCreateitemPoolList.size() && i < firstItemCreatePosTR_List.size(); ++i) {
        engine::GameObject* made = Make(firstCreateitemPoolList[i], firstItemCreatePosTR_List[i].Get());
        ItemGun* block = made ? made->GetComponent<ItemGun>() : nullptr;
        if (!block) continue;
        block->itemMergeLevel = 0;
        block->itemActive = true;
        // The same object can also carry the shop part, which must be marked as bought too.
        if (auto* offer = made->GetComponent<SelectableItem>()) offer->itemActive = true;
        itemGunList.emplace_back(block);
    }
}

void PuzzleArea::ItemCreator(int itemLevel, int index) {
    // The empty pool is refused here because the pick would still return 0 and index past the end.
    if (index < 0 || size_t(index) >= firstItemCreatePosTR_List.size() || itemPoolList.empty()) return;
    const int pick = CalculateProbabilityItemFirst(index);
    engine::GameObject* made = Make(itemPoolList[size_t(pick)], firstItemCreatePosTR_List[size_t(index)].Get());
    ItemGun* block = made ? made->GetComponent<ItemGun>() : nullptr;
    if (!block) return;
    block->itemActive = true;
    block->itemMergeLevel = itemLevel;
    if (auto* offer = made->GetComponent<SelectableItem>()) offer->itemActive = true;
    itemGunList.emplace_back(block);
}

void PuzzleArea::PlaceBall(const engine::Transform* point) {
    if (ballPoolList.empty()) return;
    engine::GameObject* made = Make(ballPoolList[size_t(CalculateProbabilityBall())], point);
    if (!made) return;
    if (auto* ball = made->GetComponent<Ball>()) ball->itemActive = true;
    if (auto* pop = made->GetComponent<OpenElasticManuel>()) pop->ScaleAnimationManuel(1.5f, 1.0f, 1.2f);
    if (auto* offer = made->GetComponent<SelectableItem>()) offer->itemActive = true;
}

void PuzzleArea::BallCreator() { PlaceBall(firstBallPosTR.Get()); }

void PuzzleArea::BallCreatorTutorial() { PlaceBall(firstTutorialBallPosTR.Get()); }

void PuzzleArea::ShowTutorialPieces(engine::GameObject* text, bool shown) {
    if (engine::Transform* hand = tutorialHandTR.Get()) hand->gameObject().SetActive(shown);
    if (text) text->SetActive(shown);
}

engine::Routine PuzzleArea::BlockMoveTutorial() {
    Globals::gameActive2 = false;
    co_await engine::WaitForSeconds(1.0);
    ShowTutorialPieces(tutorialTextGO.Get(), true);
    // Raised after the wait, so a drop in the first second does not end the tutorial; ItemGun's
    // Release lowers it.
    moveTutorialActive = true;
    float t = 0.0f;
    while (moveTutorialActive) {
        t += world().deltaTime();
        engine::Transform* hand = tutorialHandTR.Get();
        // Looked up each frame: a missing hand, block or goal leaves the hand where it is, and the
        // loop goes on until the flag falls.
        const ItemGun* block = itemGunList.size() > 1 ? itemGunList[1].Get() : nullptr;
        const engine::Transform* goal = moveTutorialTargetPos.Get();
        if (hand && block && goal) {
            const glm::vec3 from = block->transform().position();
            hand->SetPosition(from + (goal->position() - from) * ArenaDrag::BackAndForth(t));
        }
        co_await engine::NextFrame{};
    }
    ShowTutorialPieces(tutorialTextGO.Get(), false);
    Globals::gameActive2 = true;
}

// ---- shop ----

void PuzzleArea::OpenItemSelectPanel() {
    Globals::gameActive2 = false;
    StartRoutine(ShopOpening());
}

engine::Routine PuzzleArea::ShopOpening() {
    co_await engine::WaitForSeconds(kShopDelay);
    CreateCollectables_Roll();
    if (UIManager* ui = UIManager::Need("PuzzleArea.OpenItemSelectPanel")) Show(ui->itemSelectPanelGO, true);
}

void PuzzleArea::DestroyOffers() {
    // Whatever is still listed is destroyed, so an offer that is to stay in the arena has to leave
    // this list first.
    for (const auto& entry : currentSelectableItemList)
        if (SelectableItem* offer = entry.Get()) world().Destroy(&offer->gameObject());
    currentSelectableItemList.clear();
}

void PuzzleArea::CreateCollectables_Roll() {
    DestroyOffers();
    StartRoutine(RollOffers());
}

void PuzzleArea::Shuffle(std::vector<engine::Template>& list) {
    size_t n = list.size();
    while (n > 1) {
        // k may equal the last open index, which leaves that entry in place. For three entries the
        // first k is 0 to 2 and swaps with index 2, the next is 0 or 1 and swaps with index 1.
        const size_t k = size_t(world().random().Range(0, int(n)));
        n -= 1;
        std::swap(list[k], list[n]);
    }
}

engine::Routine PuzzleArea::RollOffers() {
    std::vector<engine::Template> offers;
    if (!itemPoolList.empty()) {
        // Two separate draws, so both offers can be the same block.
        offers.push_back(itemPoolList[size_t(CalculateProbabilityItem())]);
        offers.push_back(itemPoolList[size_t(CalculateProbabilityItem())]);
    }
    if (!ballPoolList.empty()) offers.push_back(ballPoolList[size_t(CalculateProbabilityBall())]);
    Shuffle(offers);
    for (size_t i = 0; i < offers.size(); ++i) {
        // Offers beyond the last point get a null point, and Make then creates nothing for them.
        const engine::Transform* point = i < collectableCreatePosList.size() ? collectableCreatePosList[i].Get() : nullptr;
        engine::GameObject* made = Make(offers[i], point);
        if (SelectableItem* offer = made ? made->GetComponent<SelectableItem>() : nullptr) {
            currentSelectableItemList.emplace_back(offer);
            if (auto* block = made->GetComponent<ItemGun>()) block->OpenLevelText();
        }
        co_await engine::WaitForSeconds(0.1);
    }
    // The setting is 0 before the merge tutorial, 1 once a pair was found and 2 when the tutorial
    // is over. SameCheckItem starts the routine itself, so it is called after the setting allows
    // it.
    if (engine::Settings::GetInt("mergetutorial", 0) == 0 && SameCheckItem()) engine::Settings::SetInt("mergetutorial", 1);
    AllItemOpenCanvas();
}

bool PuzzleArea::SameCheckItem() {
    bool found = false;
    for (const auto& entry : itemGunList) {
        ItemGun* placed = entry.Get();
        if (!placed) continue;
        for (const auto& offerEntry : currentSelectableItemList) {
            SelectableItem* offer = offerEntry.Get();
            const ItemGun* offered = offer ? offer->GetComponent<ItemGun>() : nullptr;
            // Equal ids make a pair and levels are not compared; the first matching offer ends the
            // search for this block.
            if (!offered || offered->itemId != placed->itemId) continue;
            StartRoutine(MergeTutorial(&offer->transform(), &placed->transform()));
            found = true;
            break;
        }
    }
    return found;
}

// Takes handles, because either piece can be destroyed while the tutorial waits for the next
// frame, and the loop must then see it as gone.
engine::Routine PuzzleArea::MergeTutorial(engine::Handle<engine::Transform> buyableItemTR,
                                          engine::Handle<engine::Transform> puzzleItemTR) {
    ShowTutorialPieces(mergeTutorialTextGO.Get(), true);
    mergeTutorialActive = true;
    float t = 0.0f;
    while (mergeTutorialActive) {
        t += world().deltaTime();
        const engine::Transform* offer = buyableItemTR.Get();
        const engine::Transform* block = puzzleItemTR.Get();
        const SelectableItem* selling = offer ? offer->gameObject().GetComponent<SelectableItem>() : nullptr;
        // An offer bought by a plain drop stays in the arena as a block: the pair is gone too.
        if (!offer || !block || (selling && selling->itemActive)) {
            mergeTutorialActive = false;
            break;
        }
        if (engine::Transform* hand = tutorialHandTR.Get()) {
            const glm::vec3 from = offer->position();
            // The hand swings from the offer to the block and back once per second.
            hand->SetPosition(from + (block->position() - from) * ArenaDrag::BackAndForth(t));
        }
        co_await engine::NextFrame{};
    }
    ShowTutorialPieces(mergeTutorialTextGO.Get(), false);
    engine::Settings::SetInt("mergetutorial", 2);
}

void PuzzleArea::BattleButtonClick() {
    // This also ends a running merge tutorial, whose loop stops once its offer is gone.
    DestroyOffers();
    Globals::gameActive2 = true;
    if (UIManager* ui = UIManager::Need("PuzzleArea.BattleButtonClick")) Show(ui->itemSelectPanelGO, false);
    AllItemCloseCanvas();
}

void PuzzleArea::AllItemOpenCanvas() {
    for (const auto& entry : itemGunList)
        if (ItemGun* block = entry.Get()) block->OpenLevelText();
}

void PuzzleArea::AllItemCloseCanvas() {
    for (const auto& entry : itemGunList)
        if (ItemGun* block = entry.Get()) block->CloseLevelText();
}

void PuzzleArea::CheckEnoughAllItems() {
    for (const auto& entry : currentSelectableItemList)
        if (SelectableItem* offer = entry.Get()) offer->CheckEnoughMoney();
}

void PuzzleArea::RandomItemLevelUp() {
    std::vector<ItemGun*> below;
    // A block with two levels qualifies at level 0 and not at level 1. The raw pointers are used
    // up before this method returns and are not kept across frames.
    for (const auto& entry : itemGunList)
        if (ItemGun* block = entry.Get(); block && block->itemMergeLevel < block->itemMaxLevel - 1) below.push_back(block);
    if (below.empty()) return;
    below[size_t(world().random().Range(0, int(below.size())))]->LevelUp();
}
