// Gives the app-logic library a source while its folders are still empty.
