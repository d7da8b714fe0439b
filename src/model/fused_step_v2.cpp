// The fused step for the v2 instruction-set level.
#define TONVALE_FUSED_STEP FusedStepV2
#include "model/fused_step_body.inc"
