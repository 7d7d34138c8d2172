#pragma once
// The furniture pit under the claw row: a floor and two walls the collector machines stop at, and
// the pieces lying in it. Piece templates are "Pit/<Kind>"; some hold a soldier, some an ability
// pickup, some only leave when collected, and rocks yield nothing.

#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine
class Furniture;

enum class PitPieceKind { Crate, Chest, Barrel, Table, Rock };
constexpr int kPitPieceKinds = 5;

std::string PitPieceTemplateName(PitPieceKind kind);
/// Builds one pit piece (not yet live).
engine::GameObject* BuildPitPiece(engine::World& world, PitPieceKind kind);

struct Pit {
    engine::GameObject* root = nullptr;
    std::vector<Furniture*> pieces;
};

/// Builds the pit centred at `center` (its floor's top at center.y - size.y / 2) and fills it
/// with `pieceCount` pieces in a fixed mix, spread over its width.
Pit BuildPit(engine::World& world, glm::vec2 center, glm::vec2 size, int pieceCount);
