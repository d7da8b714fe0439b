// The fused steps (and their quotients) for the v2 instruction-set level.
#define TONVALE_FUSED_STEPS FusedStepV2
#define TONVALE_QUOTIENTS QuotientsV2
#include "model/fused_step_body.inc"
