// The flame and plasma colour ramps: 200 RGB byte triples each (entry i at byte 3i, red first),
// from a dying flame (entry 0) to a fresh one (entry 199). The Renderer builds one of each when it
// is constructed and owns them; the FIRE and PLSM graphics rules index them by particle life.
#pragma once

namespace Gradients
{
constexpr int FlameEntries = 200;
constexpr int PlasmaEntries = 200;

// Each returns a new malloc'd array of 3 x entries bytes, built by Graphics::GenerateGradient,
// that the caller frees with free(); null when memory runs out.
unsigned char *MakeFlameGradient();
unsigned char *MakePlasmaGradient();
}
