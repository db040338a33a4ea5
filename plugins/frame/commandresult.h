// What a plug-in master's ShortEnter answers the object browser and the menus.
#ifndef KOVREL_PLUGIN_COMMANDRESULT_H
#define KOVREL_PLUGIN_COMMANDRESULT_H

enum CommandResult {
  notMyCommand = 0,  // the text is none of this master's commands
  commandDone = 2,   // handled: the browser closes as confirmed
  commandFailed = 3  // failed or cancelled: the browser closes as cancelled
};

#endif
