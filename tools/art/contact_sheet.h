// One overview picture of every picture at its own size, each with its file
// name and label, for reviewing the whole look at a glance.
#pragma once

#include <QImage>
#include <vector>

#include "catalogue.h"

namespace quendle::art {

QImage ContactSheet(const std::vector<Picture>& pictures);

}  // namespace quendle::art
