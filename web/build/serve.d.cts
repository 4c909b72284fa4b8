// What serve.cjs gives the pages' tests: a server of the site on 127.0.0.1, whose address() has its port.
import type { AddressInfo, Server } from "node:net";

export declare function serveSite(
    site: string,
    port?: number,
    onSent?: (path: string, bytes: number) => void,
): Promise<Omit<Server, "address"> & { address(): AddressInfo }>;
