// The fused steps (and their quotients) for the baseline instruction-set level.
#define TONVALE_FUSED_STEPS FusedStepBaseline
#define TONVALE_QUOTIENTS QuotientsBaseline
#include "model/fused_step_body.inc"
