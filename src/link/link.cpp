// The link stage: the .p4a source to the linked .p4b source.
#include "link/link.h"

#include "driver/text_output.h"
#include "driver/time_stamp.h"
#include "link/copy_code.h"
#include "link/link_table.h"
#include "link/p4b_writer.h"
#include "link/scan_source.h"

namespace kelpmoor {

void LinkStage(StageContext& context, const StageInput& input) {
  LinkTable table;
  TextOutput out(context.platform, context.names.BaseName + ".p4b");
  WriteP4bHeader(out, context.names.BaseName, context.names.SourceName,
                 TimeStamp(context.platform));
  // The output is written in one pass, so the table must be complete before the entry vector.
  ScanSource(input.Text, input.AfterDispatch, table, out);
  WriteEntryVector(out, FinalDestination(table, "main"));
  WriteTableGroups(out, table);
  WriteCodeHeading(out);
  CopyCode(input.Text, table, out);
  WriteP4bClosing(out);
  out.Close();
}

}  // namespace kelpmoor
