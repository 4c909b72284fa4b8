// The player's own looks, kept in the browser as one localStorage value whose content is the model's to
// read and write: here it is a string, kept safe. Nothing is written until the player saves a look, and
// a value that cannot be read is never taken for no value, so that a save cannot overwrite looks saved
// before. Every failure is an answer, never an exception: storage may be switched off (Chromium throws
// on any access when the site's data is blocked, Safari's private mode may throw on a write) or full.
export const LooksKey = "zentik.looks";

// Why storage did not do what was asked: it is switched off or refuses (`off`), it is full (`full`), or
// the change itself threw (`change`, with what it threw), in which case nothing was written.
export type LooksProblem = { problem: "off" } | { problem: "full" } | { problem: "change"; error: unknown };

export type LooksRead = { value: string | null } | { problem: "off" };
export type LooksUpdate = { written: boolean } | LooksProblem;
export type LooksSetAside = { key: string } | { problem: "off" } | { problem: "full" };

// Where an unreadable value goes: the key of the day it was found, numbered on when that is taken.
function asideKey(taken: (key: string) => boolean): string {
    const now = new Date();
    const day = [now.getFullYear(), now.getMonth() + 1, now.getDate()]
        .map((part) => String(part).padStart(2, "0"))
        .join("-");
    const base = `${LooksKey}.unreadable-${day}`;
    let key = base;
    for (let number = 2; taken(key); ++number) key = `${base}-${number}`;
    return key;
}

// Browsers have named a full storage in several ways: the standard name, older WebKit's and Firefox's
// names, and their legacy codes.
const quotaNames = ["QuotaExceededError", "QUOTA_EXCEEDED_ERR", "NS_ERROR_DOM_QUOTA_REACHED"];
function isQuotaError(error: unknown): boolean {
    return (
        error instanceof DOMException &&
        // eslint-disable-next-line @typescript-eslint/no-deprecated -- the legacy codes are what older browsers set
        (quotaNames.includes(error.name) || error.code === 22 || error.code === 1014)
    );
}

export class LooksStorage {
    // Asked for at each use: merely touching window.localStorage throws where the site's data is blocked,
    // and the player may allow it while the page is open. Some browsers give null when it is off.
    private static storage(): Storage {
        const storage = window.localStorage as Storage | null;
        if (!storage) throw new DOMException("localStorage is switched off", "SecurityError");
        return storage;
    }

    // A storage event may be sessionStorage's, from a frame of this tab.
    private static isLocal(area: Storage | null): boolean {
        try {
            return area !== null && area === LooksStorage.storage();
        } catch {
            return false;
        }
    }

    read(): LooksRead {
        try {
            return { value: LooksStorage.storage().getItem(LooksKey) };
        } catch {
            return { problem: "off" };
        }
    }

    // Reads the value again (another tab may have changed it), gives it to change and writes what change
    // returns; null, or the same value, writes nothing. If the value cannot be read, change is not asked.
    update(change: (current: string | null) => string | null): LooksUpdate {
        const current = this.read();
        if (!("value" in current)) return current;
        let next: string | null;
        try {
            next = change(current.value);
        } catch (error) {
            return { problem: "change", error };
        }
        if (next === null || next === current.value) return { written: false };
        try {
            LooksStorage.storage().setItem(LooksKey, next);
            return { written: true };
        } catch (error) {
            return isQuotaError(error) ? { problem: "full" } : { problem: "off" };
        }
    }

    // Moves a value that cannot be read to a key of its own, where nothing writes over it, and takes it
    // from the looks' key; answers that key, "" when there was no value (another tab moved it first),
    // or why it could not (then the value stays where it was).
    setAside(): LooksSetAside {
        try {
            const storage = LooksStorage.storage();
            const value = storage.getItem(LooksKey);
            if (value === null) return { key: "" };
            const key = asideKey((candidate) => storage.getItem(candidate) !== null);
            try {
                storage.setItem(key, value);
            } catch (error) {
                return isQuotaError(error) ? { problem: "full" } : { problem: "off" };
            }
            storage.removeItem(LooksKey);
            return { key };
        } catch {
            return { problem: "off" };
        }
    }

    // Calls back with the new value (null when removed or all cleared) when another tab changes it; the
    // tab that writes hears nothing of its own writes. Returns what stops listening.
    onChanged(callback: (value: string | null) => void): () => void {
        const listener = (event: StorageEvent) => {
            if ((event.key === null || event.key === LooksKey) && LooksStorage.isLocal(event.storageArea))
                callback(event.newValue);
        };
        window.addEventListener("storage", listener);
        return () => window.removeEventListener("storage", listener);
    }
}
