#pragma once

// The one record through which the window and the calculation exchange every
// number. All fields are 32-bit floats, rounded to nearest when written; the
// calculation reads them exactly and works in extended precision between stores.
struct CalcState {
    float SweepStartL1;  // m, start of the V(L1) sweep, 1.03*L, set by that study
    float L;             // m, length of one rod (vertical electrode)
    float L1;            // m, length of one strip (horizontal electrode) between two rods
    float D;             // m, rod diameter
    float D1;            // m, strip width
    float F;             // m, strip depth as entered; only the parameter check reads it
    float Q;             // ohm*m, soil resistivity for the rods
    float Q1;            // ohm*m, soil resistivity for the strips
    float I;             // A, operating current
    float R;             // ohm, required resistance; met when the system's is strictly below
    float K1;            // seasonal coefficient of the rods
    float K2;            // seasonal coefficient of the strips
    float Depth;         // m, depth t of the strips and rod tops as the sizing uses it
    float QuietFlag;     // 0 or 1; above 0.5 an uneconomical sizing gives no warning
    float AvailSectionV; // cm^2, cross-section of one rod, 2500*pi*D^2
    float NeedSectionV;  // cm^2, section one rod needs for I; written only when N is found
    float NeedSectionH;  // cm^2, section one strip needs for I; written only when N is found
    float N;             // number of rods: 1..100 when found, above 100 when uneconomical
};

// The program's one instance, all zero at start; never reset.
extern CalcState Calc;
