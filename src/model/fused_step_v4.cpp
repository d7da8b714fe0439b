// The fused step for the v4 instruction-set level.
#define TONVALE_FUSED_STEP FusedStepV4
#include "model/fused_step_body.inc"
