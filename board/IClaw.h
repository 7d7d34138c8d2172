#pragma once
// The start of a collector machine's dive cycle (claw, magnet, spear).

class IClaw {
public:
    virtual ~IClaw() = default;
    /// Starts one dive cycle, from rest.
    virtual void RunStart() = 0;
};
