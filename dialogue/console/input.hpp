// Console input: reading one number and discarding the rest of a line.
#pragma once

namespace console {

class input_channel;

// Skips line ends, blanks and tabs (and form feeds when the input is a file),
// reads one number and returns it rounded to single precision. The byte after
// the number stays unread. Raises the data error for text that is not a
// number or a number beyond the single range, the end error at the end of
// input.
float get(input_channel& in);
float get();

// Reads and discards the input through the next line feed. Raises the end
// error when the input has already ended at its first byte.
void skip_line(input_channel& in);
void skip_line();

}  // namespace console
