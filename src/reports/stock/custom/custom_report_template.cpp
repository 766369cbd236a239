#include "reports/stock/custom/custom_report_template.h"

namespace {

TCustomReportTemplate RunTemplate;  // made before main, freed after it

}  // namespace

TCustomReportTemplate& CustomReportTemplate() { return RunTemplate; }
