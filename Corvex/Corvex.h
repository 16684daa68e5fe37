#pragma once
// Framework umbrella; areas are added under Corvex/.
namespace Corvex {
const char* version();
}
