// The page's side of the main loop. A trap, as an integer divided by zero, and an error thrown by a script that the
// program calls unwind its stack past every C++ handler; calling each frame from here lets the program tell them
// as any other error that stops a frame.
mergeInto(LibraryManager.library, {
  // Answers what the frame answers, or -1 when it did not return, with why in `reason`, of at most `size` bytes.
  web_main_loop_run_frame: function(frame, reason, size) {
    var stack = stackSave();
    try {
      return wasmTable.get(frame)();
    } catch (error) {
      // The runtime's own ways out are not failures.
      if (error === 'unwind' || error instanceof ExitStatus) throw error;
      // The frame's part of the stack was never given back.
      stackRestore(stack);
      stringToUTF8(error && error.message ? error.message : String(error), reason, size);
      return -1;
    }
  },
});
