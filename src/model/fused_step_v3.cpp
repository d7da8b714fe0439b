// The fused steps (and their quotients) for the v3 instruction-set level.
#define TONVALE_FUSED_STEPS FusedStepV3
#define TONVALE_QUOTIENTS QuotientsV3
#include "model/fused_step_body.inc"
