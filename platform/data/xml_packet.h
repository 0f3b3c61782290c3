#pragma once

#include "data/dataset.h"

namespace vortil {

/// The dataset as an XML data packet: the definitions of its data fields, then its rows. A null has no attribute.
QByteArray toXmlPacket(const DataSet& dataSet);

} // namespace vortil
