#include "board/SpearCollector.h"

#include <algorithm>

#include "board/Furniture.h"
#include "board/PuzzleWall.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics2d/Rigidbody2D.h"

void SpearCollector::TipEnter(engine::GameObject& other, const std::vector<engine::Handle<engine::Transform>>& points) {
    Furniture* piece = other.GetComponent<Furniture>();
    if (piece && currentCollectCount < totalCollectCount &&
        std::find(furnitureList.begin(), furnitureList.end(), piece) == furnitureList.end()) {
        // A spear with fewer points than pieces to take counts as full at its last point.
        if (size_t(currentCollectCount) < points.size()) {
            furnitureList.emplace_back(piece);
            piece->CollectSpear(points[size_t(currentCollectCount)].Get());
            piece->collectActive = false;
            ++currentCollectCount;
        } else if (!pointsWarned_) {
            pointsWarned_ = true;
            engine::Log::Warning("spear ", name(), " has ", points.size(), " points for ", totalCollectCount, " pieces");
        }
    }
    if (piece && piece->collectActive) TouchWait(0.4f);
    if (other.GetComponent<PuzzleWall>()) TouchWait(0.01f);
}

void SpearCollector::OnDiveEntry() { currentCollectCount = 0; }

void SpearCollector::OnCloseEntry() {
    if (engine::Rigidbody2D* head = HeadBody()) head->SetBodyType(engine::BodyType2D::Static);
}

void SpearCollector::OnReset() {
    // Pieces still on the spear of a cycle cut off by hiding the machine drop back into the pit.
    for (Furniture* piece : Live(furnitureList))
        if (clawParentTR && piece->transform().IsChildOf(clawParentTR.Get())) Release(*piece);
    furnitureList.clear();
    currentCollectCount = 0;
}
