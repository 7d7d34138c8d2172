#pragma once
// Elastic pop of an object's scale on call only (the landing pop of the pit's products). The
// scale tweens from one factor of the remembered scale to another; a new pop replaces the one
// running.

#include "flow/ElasticPop.h"

class ElasticManuel : public ElasticPop {};
