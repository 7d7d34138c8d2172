#pragma once
// The game's layers and their collision matrix, declared once at start-up (and again by the
// process reset between tests) after the engine's own:
//   3 "Draggable"  loose pieces and board items the pointer drags
//   4 "Item"       board items (the board's point ray casts)
//   5 "Soldier"    soldiers, and collectables once taken
//   6 "Enemy"      enemies; they meet soldiers, never each other, so a crowded lane costs no
//                  contact pairs
//   7 "Board"      the merge board's cells and the shop strip (drawn by the main camera only)
//   8 "Claw"       collector machines' heads and fingers; they meet the pit and its pieces only
//   9 "Conveyor"   the soldier belt; it meets soldiers only

namespace content {

/// Declares the layers above and sets their matrix.
void DeclareGameLayers();

}  // namespace content
