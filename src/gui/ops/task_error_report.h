#pragma once
// The single message that ends a batch over files when some of them failed.

// Shows the count of failures in a box captioned "Error"; nothing when errorCount is 0.
void ShowTaskErrorReport(int errorCount);
