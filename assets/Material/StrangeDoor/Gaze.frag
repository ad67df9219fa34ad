// A beam that the spot camera records.
#pragma tag RenderType Spot
#include "Beam.frag"
