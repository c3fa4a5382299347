// The game's save in a browser as a test handles it: made and read with SQLite, stored in and read from the
// page's IndexedDB as the game keeps it, and asked of the running game.
import { execFileSync } from 'node:child_process';
import { askInPage } from './game.mjs';

export const kSavePath = '/save/save.db';
/// The save of a player past both tutorials with Basil chosen, whom a launch takes to the home screen.
export const kPastTheTutorials = Object.freeze({
  IsFirstPlayTutorialCompleted: 1,
  IsHeroChooseTutorialCompleted: 1,
  Slot_0: 'Basil',
  HeroData_Basil_Seen: 1,
});

/// SQLite through Python's own module, which every machine of the project has.
function python(script, input) {
  return execFileSync('python3', ['-c', script], { input, maxBuffer: 1 << 24 });
}

/// The bytes of a save that holds `values`, a map of key to number or text.
export function saveBytes(values) {
  const script = `
import json, os, sqlite3, sys, tempfile
path = os.path.join(tempfile.mkdtemp(), 'save.db')
db = sqlite3.connect(path)
db.execute('CREATE TABLE kv(key TEXT PRIMARY KEY, value)')
db.executemany('INSERT INTO kv VALUES (?, ?)', json.load(sys.stdin).items())
db.commit()
db.close()
sys.stdout.buffer.write(open(path, 'rb').read())
`;
  return python(script, JSON.stringify(values));
}

/// Another program's database, with no table of the game's.
export function foreignBytes() {
  const script = `
import os, sqlite3, sys, tempfile
path = os.path.join(tempfile.mkdtemp(), 'other.db')
db = sqlite3.connect(path)
db.execute('CREATE TABLE scores(name TEXT, points INTEGER)')
db.execute("INSERT INTO scores VALUES ('ann', 3)")
db.commit()
db.close()
sys.stdout.buffer.write(open(path, 'rb').read())
`;
  return python(script);
}

/// What a save's bytes hold, as { key: value }; throws when they are no save.
export function saveValues(bytes) {
  const script = `
import json, os, sqlite3, sys, tempfile
path = os.path.join(tempfile.mkdtemp(), 'save.db')
open(path, 'wb').write(sys.stdin.buffer.read())
db = sqlite3.connect('file:' + path + '?mode=ro', uri=True)
print(json.dumps(dict(db.execute('SELECT key, value FROM kv'))))
`;
  return JSON.parse(python(script, bytes).toString());
}

/// Runs in the page: the game's database, as the game opens it.
function openInPage() {
  return new Promise((resolve, reject) => {
    const request = indexedDB.open('/save', 21);
    request.onupgradeneeded = () => request.result.createObjectStore('FILE_DATA');
    request.onsuccess = () => resolve(request.result);
    request.onerror = () => reject(request.error);
  });
}

/// Stores files, { path: bytes }, in the origin of `url`, as the game keeps them, before the game runs there.
export async function seed(page, url, files) {
  await page.goto(new URL('seed-the-save', url).href);
  const entries = Object.entries(files).map(([path, bytes]) => [path, [...bytes]]);
  await page.evaluate(
    async (open, entries) => {
      const db = await eval(open)();
      await new Promise((resolve, reject) => {
        const transaction = db.transaction(['FILE_DATA'], 'readwrite');
        for (const [path, bytes] of entries) {
          transaction.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 0o100644, contents: new Uint8Array(bytes) }, path);
        }
        transaction.oncomplete = resolve;
        transaction.onabort = () => reject(transaction.error);
      });
      db.close();
    },
    `(${openInPage})`,
    entries,
  );
}

/// The stored files of the save's folder, { path: Buffer }, as the page finds them now; the other records,
/// such as the one that names the tab holding the save, are no files.
export async function stored(page) {
  const entries = await page.evaluate(async (open) => {
    const db = await eval(open)();
    const found = await new Promise((resolve, reject) => {
      const transaction = db.transaction(['FILE_DATA'], 'readonly');
      const store = transaction.objectStore('FILE_DATA');
      const keys = store.getAllKeys();
      const values = store.getAll();
      transaction.oncomplete = () => resolve(keys.result.map((key, i) => [key, [...(values.result[i].contents ?? [])]]));
      transaction.onabort = () => reject(transaction.error);
    });
    db.close();
    return found;
  }, `(${openInPage})`);
  return Object.fromEntries(
    entries.filter(([path]) => String(path).startsWith('/save/')).map(([path, bytes]) => [path, Buffer.from(bytes)]),
  );
}

/// The stored save's values, or null when there is none.
export async function storedValues(page) {
  const bytes = (await stored(page))[kSavePath];
  return bytes ? saveValues(bytes) : null;
}

/// Reads the game's number under `key`, after writing `value` there when one is given, as the game would:
/// { value, save } with the save's durability, or null before the game runs.
export function askSave(page, key, value) {
  const question = value === undefined ? key : `${key}=${value}`;
  return page.evaluate(askInPage, '_dumbwaiter_test_save', question);
}

/// The page's notice line as the player reads it: the shown text, or '' when none shows.
export function noticeText(page) {
  return page.evaluate(() => {
    const line = document.getElementById('notice');
    return line && !line.hidden ? line.textContent : '';
  });
}
