#pragma once
// The process heap, set up once for a game's allocation pattern: many small objects touched every
// frame (objects, components, contacts, routine frames) spread over tens of megabytes. On 4 KiB
// pages a frame's walks over them spend much of their time on address translation, most of all
// under virtualisation; backed by 2 MiB pages they need a few hundred translations instead of
// tens of thousands.

namespace engine {

/// Has the heap grow in one large step and asks the system to back that span with large pages
/// (where the system offers them: otherwise a no-op). Only address space is taken; memory is
/// used as it is touched, and is kept rather than given back between frames. Safe to call more
/// than once (the first World calls it); does nothing under the address sanitizer, whose own
/// allocator serves the heap.
void PrepareHeap();

}  // namespace engine
