#pragma once
// Makes every wx assertion a failure of the running test instead of a message box or a line
// on the console.

void SendWxAssertsToGoogleTest();
