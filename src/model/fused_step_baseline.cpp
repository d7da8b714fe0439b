// The fused step for the baseline instruction-set level.
#define TONVALE_FUSED_STEP FusedStepBaseline
#include "model/fused_step_body.inc"
