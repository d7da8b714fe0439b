// The fused step for the v3 instruction-set level.
#define TONVALE_FUSED_STEP FusedStepV3
#include "model/fused_step_body.inc"
