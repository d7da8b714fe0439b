// The fused steps (and their quotients) for the v4 instruction-set level.
#define TONVALE_FUSED_STEPS FusedStepV4
#define TONVALE_QUOTIENTS QuotientsV4
#include "model/fused_step_body.inc"
